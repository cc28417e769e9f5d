/*
 * Tests when a SimpleString owns a buffer and when it points at the one shared empty text. Strings
 * built from nothing or from null, and cleared ones, use the shared text; copies and assignments
 * of owned text get a buffer of their own. Addresses from Chars() are compared as well as the
 * characters, since a shared buffer would not show in the text alone.
 */
#include "core/framework/SimpleString.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(SimpleStringValue, EmptyTextsShareTheOneEmptyString)
{
    SimpleString defaulted;
    SimpleString fromNull(nullptr);
    SimpleString fromShared(SimpleString::SharedEmpty());
    SimpleString copied(defaulted);
    for (const SimpleString* s : {&defaulted, &fromNull, &fromShared, &copied}) {
        EXPECT_TRUE(s->HoldsSharedEmpty());
        EXPECT_EQ(s->Chars(), SimpleString::SharedEmpty());
        EXPECT_STREQ(s->Chars(), "");
    }
    SimpleString text("abc");
    EXPECT_EQ(text.Clear(), SimpleString::SharedEmpty());
    EXPECT_TRUE(text.HoldsSharedEmpty());
    // This second Clear starts from the shared text, which other strings point at too and which
    // must not be freed.
    text.Clear();
    EXPECT_TRUE(text.HoldsSharedEmpty());
    text.AssignChars(nullptr);
    EXPECT_TRUE(text.HoldsSharedEmpty());
}

TEST(SimpleStringValue, AnEmptyArrayBecomesItsOwnBuffer)
{
    SimpleString empty("");
    EXPECT_FALSE(empty.HoldsSharedEmpty());
    EXPECT_EQ(std::strlen(empty.Chars()), 0u);
    SimpleString copy(empty);
    EXPECT_FALSE(copy.HoldsSharedEmpty());
    // Copying an owned empty text makes a second buffer, whereas a copy of the shared one goes on
    // sharing.
    EXPECT_NE(copy.Chars(), empty.Chars());
}

TEST(SimpleStringValue, CopiesAreIndependent)
{
    SimpleString original("Title");
    SimpleString copy(original);
    EXPECT_NE(copy.Chars(), original.Chars());
    copy.AssignChars("Other");
    copy.Append(SimpleString("!"));
    EXPECT_STREQ(original.Chars(), "Title");
    EXPECT_STREQ(copy.Chars(), "Other!");

    SimpleString assigned;
    assigned = original;
    EXPECT_NE(assigned.Chars(), original.Chars());
    // Changing the source after the assignment shows that the two strings have no buffer in
    // common.
    original.Clear();
    EXPECT_STREQ(assigned.Chars(), "Title");
    assigned = original;
    EXPECT_TRUE(assigned.HoldsSharedEmpty());
}

TEST(SimpleStringValue, SelfAssignmentKeepsTheText)
{
    SimpleString s("note");
    const char* before = s.Chars();
    s.Assign(s);
    // An unchanged address means that the buffer was left in place and not rebuilt with equal
    // text.
    EXPECT_EQ(s.Chars(), before);
    EXPECT_STREQ(s.Chars(), "note");
    // Its own characters, or a tail of them, are read before the old buffer goes.
    s.AssignChars(s.Chars() + 2);
    EXPECT_STREQ(s.Chars(), "te");
    s.AssignChars(s.Chars());
    EXPECT_STREQ(s.Chars(), "te");
}

TEST(SimpleStringValue, AppendMakesAFreshBufferOnlyForText)
{
    SimpleString s("abc");
    const char* before = s.Chars();
    s.Append(SimpleString());
    s.Append(SimpleString(""));
    // Neither kind of empty text, shared or owned, makes Append replace the buffer.
    EXPECT_EQ(s.Chars(), before);

    SimpleString empty;
    empty.Append(SimpleString("xyz"));
    EXPECT_FALSE(empty.HoldsSharedEmpty());
    EXPECT_STREQ(empty.Chars(), "xyz");

    // The operand is the target itself, so its text has to be read before the old buffer goes.
    s.Append(s);
    EXPECT_STREQ(s.Chars(), "abcabc");
}

TEST(SimpleStringValue, ConcatenateLeavesItsOperands)
{
    SimpleString a("ab"), b("cd");
    SimpleString joined = Concatenate(a, b);
    EXPECT_STREQ(joined.Chars(), "abcd");
    EXPECT_STREQ(a.Chars(), "ab");
    EXPECT_STREQ(b.Chars(), "cd");
    EXPECT_STREQ(Concatenate(SimpleString(), SimpleString()).Chars(), "");
    // Text outside ASCII must come through unchanged, the bytes of the first operand followed by
    // those of the second.
    EXPECT_STREQ(Concatenate(SimpleString("ü"), SimpleString("ß")).Chars(), "üß");
}
