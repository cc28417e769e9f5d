#pragma once

#include "MenuClick.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>

#include <string>
#include <utility>
#include <vector>

namespace menu_answer
{
struct Shown {
    std::string text;
    bool bold;
    bool operator==(const Shown&) const = default;
};

// While it lives, the first popup menu shown is read and answered once its loop runs: the entry of
// the chosen text is clicked, another text closes the menu unchosen.
class MenuAnswer : public QObject
{
public:
    explicit MenuAnswer(QString choose) : choose_(std::move(choose)) { qApp->installEventFilter(this); }
    ~MenuAnswer() override { qApp->removeEventFilter(this); }

    std::vector<Shown> shown;
    // Per entry shown: whether it could be chosen (separators count as enabled).
    std::vector<bool> enabled;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* menu = qobject_cast<QMenu*>(object);
        if (menu && event->type() == QEvent::Show && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, menu, [this, menu] { Answer(menu); });
        }
        return false;
    }

private:
    void Answer(QMenu* menu)
    {
        for (QAction* action : menu->actions()) {
            shown.push_back({action->text().toStdString(), action->font().bold()});
            enabled.push_back(action->isEnabled());
        }
        for (QAction* action : menu->actions())
            if (action->text() == choose_) return ClickMenuAction(menu, action);
        menu->close();
    }

    QString choose_;
    bool seen_ = false;
};
} // namespace menu_answer
