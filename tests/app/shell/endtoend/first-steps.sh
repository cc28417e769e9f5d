#!/usr/bin/env bash
# Follows the README's first steps on the example database through the X server, with the pointer
# and the keys moved by xdotool (XTest) as a hand would: the example written and its "Work plan"
# opened (step 1); a work team dragged from its catalogue onto the activity plan's row headers
# (step 3); "Office fit-out" opened and one of its activities dragged by the lower half of its bar
# out of the template window onto a task row of the plan (step 4); the plan saved (step 7). During
# each drag the screen must show the windows (a drag once blacked it out where no compositing
# manager runs), after Escape the screen must be as before the drag with the catalogue still open,
# and after Save the database must hold the dropped row and the new project.
# With "openbox" as the second argument the run has a window manager, as most desktops do.
set -uo pipefail
program=$1
desktop=${2:-bare}
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/screen.sh"
start_program "$program" '[Options]\nShowWelcomeDialog=0\nRunningDemo=1\n' "${ORIBAST_E2E_SECONDS:-600}"
[ "$desktop" = openbox ] && with_window_manager
find_main_window

# Step 1: Plan > Open Plan... (Ctrl+O), the first plan, Open.
xdotool key ctrl+o
plans=$(timeout 60 xdotool search --sync --onlyvisible --name '^Plans$' | head -1)
[ -n "$plans" ] || fail "Ctrl+O did not open the dialog \"Plans\""
xdotool windowfocus --sync "$plans"
eval "$(xdotool getwindowgeometry --shell "$plans")"
xdotool mousemove $((X + WIDTH * 47 / 262)) $((Y + HEIGHT * 21 / 152)) click 1
xdotool key alt+o
title=""
while [[ "$title" != *"Work plan"* ]]; do
  kill -0 "$pid" 2>/dev/null || fail "the program ended early"
  [ $SECONDS -lt $deadline ] || fail "the main window's title does not name the plan: $title"
  xdotool sleep 0.1
  title=$(xdotool getwindowname "$main" 2>/dev/null)
done
projects=$(timeout 30 xdotool search --sync --onlyvisible --name '^Projects' | head -1)
[ -n "$projects" ] || fail "the project list did not open with the plan"
xdotool windowfocus --sync "$projects"
xdotool key Escape
await_windows 1
echo "step 1: $title"
# The main window where a fresh program puts it, its panes as they start.
xdotool windowmove --sync "$main" 160 128
eval "$(xdotool getwindowgeometry --shell "$main")"
mx=$X
my=$Y
tasks_before=$(sql "SELECT COUNT(*) FROM Task")
projects_before=$(sql "SELECT COUNT(*) FROM PlanProject")

# Step 3: Catalogs > Work Teams..., the catalogue beside the panes, its last team ("Painters").
xdotool windowfocus --sync "$main"
xdotool key alt+c
await_windows 2
xdotool key w
teams=$(timeout 30 xdotool search --sync --onlyvisible --name '^Work Team Catalogue$' | head -1)
[ -n "$teams" ] || fail "Catalogs > Work Teams... opened nothing"
xdotool windowmove --sync "$teams" 860 590
settle
eval "$(xdotool getwindowgeometry --shell "$teams")"
entry_x=$((X + 32))
entry_y=$((Y + 111))
xdotool mousemove --sync "$entry_x" "$entry_y" click 1
xdotool mousemove --sync $((entry_x + 8)) "$entry_y"
settle
before=$(shot team-before)
# Dragged onto the row header of the activity plan's third group, and let go with Escape.
press "$entry_x" "$entry_y"
carry $((mx + 90)) $((my + 310))
during=$(shot team-during)
not_mostly_black "$during" "dragging a work team"
[ "$(differing "$before" "$during")" != "0" ] || fail "dragging a work team showed nothing"
xdotool key Escape
release
xdotool mousemove --sync $((entry_x + 8)) "$entry_y"
settle
[ -n "$(xdotool search --onlyvisible --name '^Work Team Catalogue$')" ] || fail "Escape closed the catalogue"
same_screen "$before" "$(shot team-escaped)" "a work team's drag ended with Escape"
echo "step 3: a work team's drag shows on the windows; Escape leaves the screen as it was"
# The same drag let go there: the team joins that group as a row of its own.
press "$entry_x" "$entry_y"
carry $((mx + 90)) $((my + 310))
release
xdotool mousemove --sync $((entry_x + 8)) "$entry_y"
settle
xdotool windowfocus --sync "$teams"
xdotool key Escape
await_windows 1

# Step 4: Plan > Open Project Template... (Ctrl+T), "Office fit-out", its window below the panes.
xdotool windowfocus --sync "$main"
xdotool key ctrl+t
templates=$(timeout 30 xdotool search --sync --onlyvisible --name '^Template projects$' | head -1)
[ -n "$templates" ] || fail "Ctrl+T did not open the template projects"
xdotool windowfocus --sync "$templates"
eval "$(xdotool getwindowgeometry --shell "$templates")"
xdotool mousemove --sync $((X + 40)) $((Y + 28)) click 1
xdotool key alt+o
office=$(timeout 60 xdotool search --sync --onlyvisible --name '^Office fit-out$' | head -1)
[ -n "$office" ] || fail "\"Office fit-out\" did not open"
xdotool windowmove --sync "$office" 100 745
settle
eval "$(xdotool getwindowgeometry --shell "$office")"
# The lower half of the first bar, "Site survey", drags the template.
bar_x=$((X + 150))
bar_y=$((Y + 116))
xdotool mousemove --sync "$bar_x" "$bar_y"
settle
before=$(shot template-before)
press "$bar_x" "$bar_y"
carry $((mx + 640)) $((my + 100))
during=$(shot template-during)
not_mostly_black "$during" "dragging a template"
[ "$(differing "$before" "$during")" != "0" ] || fail "dragging a template showed no frames"
xdotool key Escape
release
xdotool mousemove --sync "$bar_x" "$bar_y"
settle
after=$(shot template-escaped)
if [ "$(differing "$before" "$after")" != "0" ]; then
  # A tooltip of the bar under the pointer may come and go: looked at once more after it went.
  xdotool mousemove --sync "$bar_x" $((bar_y + 40))
  xdotool sleep 1
  xdotool mousemove --sync "$bar_x" "$bar_y"
  settle
  after=$(shot template-escaped-again)
fi
same_screen "$before" "$after" "a template's drag ended with Escape"
echo "step 4: a template's drag shows its frames on the plan; Escape leaves the screen as it was"
# Let go on the plan's first task row, CTRL held so that the rules do not refuse the place.
press "$bar_x" "$bar_y"
carry $((mx + 680)) $((my + 112))
xdotool keydown ctrl
release
xdotool keyup ctrl
xdotool mousemove --sync "$bar_x" "$bar_y"
settle

# Step 7: Plan > Save (Ctrl+S) in the main window.
xdotool windowfocus --sync "$main"
xdotool key ctrl+s
for _ in $(seq 100); do
  [ "$(sql "SELECT COUNT(*) FROM PlanProject")" -gt "$projects_before" ] && break
  xdotool sleep 0.1
done
tasks=$(sql "SELECT COUNT(*) FROM Task")
[ "$tasks" -eq $((tasks_before + 1)) ] || fail "the dropped work team is no row of the saved plan: $tasks_before, then $tasks"
added=$(sql "SELECT COUNT(*) FROM PlanProject WHERE title = 'Office fit-out'")
[ "$added" = "1" ] || fail "no project \"Office fit-out\" in the saved plan ($(sql "SELECT COUNT(*) FROM PlanProject") projects)"
activities=$(sql "SELECT COUNT(*) FROM PlanProjectActivity a JOIN PlanProject p ON p.id = a.project WHERE p.title = 'Office fit-out'" 2>/dev/null || echo 0)
echo "step 7: saved, with the new row and the project \"Office fit-out\" ($activities activities)"

# The program ended through its menu; the template window closes with it.
xdotool windowfocus --sync "$main"
xdotool key alt+p
xdotool sleep 0.5
xdotool key e
await_end "Plan > Exit"
echo "passed ($desktop): work team and template dragged through the X server, saved"
