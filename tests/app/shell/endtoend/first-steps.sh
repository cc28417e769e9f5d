#!/usr/bin/env bash
# Follows the README's first steps 1 to 7 on the example database through the X server, with the
# pointer and the keys moved by xdotool (XTest) as a hand would, in one run of the program: the
# example's "Work plan" opened (1); a plan made with the month calendars of its dialog and opened (2);
# a work team dragged from its catalogue onto the activity plan, a new employee given a competence and
# a schedule dragged from their catalogues onto the editor and then dragged onto the duty plan (3);
# "Office fit-out" opened, a bar moved inside its window and the template dragged by the lower half of
# a bar onto the plan (4); duties generated, one stamped and two drawn with the Duty Types catalogue's
# Stamp and Pen (5); a duty dragged onto an activity and the automatic allocation (6); the plan saved
# (7). Each step is checked in the database after a save and on the screen: during every kind of drag
# the screen shows the windows and what the drag draws, and no black layer (as a window over the
# desktop shows where no compositing manager runs); after Escape the screen is as before the drag, to
# the pixel, and the window the drag came from is still open.
# With "openbox" as the second argument the run has a window manager, as most desktops do.
set -uo pipefail
program=$1
desktop=${2:-bare}
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/screen.sh"
# The main window opens where the planner left it the last time, not maximised as at the very first
# start (the start-up test goes through that one): 960x768 at 160,128, the points below its own.
placement='[WindowPlacement]\nMainWindow=0,1,-1,-1,-1,-1,160,128,1120,896\n'
start_program "$program" "[Options]\\nShowWelcomeDialog=0\\nRunningDemo=1\\n$placement" "${ORIBAST_E2E_SECONDS:-600}"
[ "$desktop" = openbox ] && with_window_manager
find_main_window
# Under a window manager the window's frame may have put it elsewhere.
place "$main" 160 128
mx=$X
my=$Y
# Where the pointer rests between gestures: the empty end of the tool bar, which shows no tooltip.
rest_x=$((mx + 900))
rest_y=$((my + 26))

# rest: the pointer to its resting place and the screen settled.
rest() {
  xdotool mousemove --sync "$rest_x" "$rest_y"
  settle
}

# near X Y: the rectangle (as WxH+X+Y) of 240 pixels around a point, within the screen.
near() {
  local width height left=$(($1 - 120)) top=$(($2 - 120))
  read -r width height < <(xdotool getdisplaygeometry)
  [ "$left" -lt 0 ] && left=0
  [ "$top" -lt 0 ] && top=0
  [ $((left + 240)) -gt "$width" ] && left=$((width - 240))
  [ $((top + 240)) -gt "$height" ] && top=$((height - 240))
  echo "240x240+$left+$top"
}

# escaped_drag [--unselected] NAME FROM_X FROM_Y TO_X TO_Y [X Y]...: a drag from a point over the
# given points to the last one, ended with Escape. The press point is clicked first, as the press of
# the drag selects the item there (a list's row, a duty), unless the drag itself clears the selection
# (a project activity's). During the drag the screen must show what the drag draws and no black layer;
# after Escape and the release the main window and what lies around the drag's way must be as before,
# to the pixel.
escaped_drag() {
  local select=1 name from_x from_y before area shown since
  [ "$1" = --unselected ] && { select=0; shift; }
  name=$1
  from_x=$2
  from_y=$3
  shift 3
  area=$(region "$from_x" "$from_y" "$@")
  shown=$(windows | sort)
  [ "$select" = 1 ] && click "$from_x" "$from_y"
  rest
  # A tooltip the click brought up goes once the pointer has left.
  since=$SECONDS
  while [ -n "$(windows | sort | comm -13 <(echo "$shown") -)" ]; do
    waiting "$since" "$name: a window the click showed stayed after the pointer left: $(windows | sort | comm -13 <(echo "$shown") - | xargs -I{} xdotool getwindowname {})"
  done
  settle
  before=$(shot "$name-before")
  press "$from_x" "$from_y"
  while [ $# -ge 2 ]; do
    carry "$1" "$2"
    shift 2
  done
  await_change "$before" "$name-during" "$area" "dragging $name"
  no_black_layer "$before" "$folder/$name-during.png" "dragging $name"
  xdotool key Escape
  release
  xdotool mousemove --sync "$rest_x" "$rest_y"
  await_same "$before" "$name-escaped" "$area" "$name: a drag ended with Escape"
}

# dropped_drag NAME FROM_X FROM_Y TO_X TO_Y: a drag from a point to another, let go there; waits
# until the screen around the drop point shows what the drop changed.
dropped_drag() {
  local name=$1 before
  rest
  before=$(shot "$name-before-drop")
  press "$2" "$3"
  carry "$4" "$5"
  release
  xdotool mousemove --sync "$rest_x" "$rest_y"
  await_change "$before" "$name-dropped" "$(near "$4" "$5")" "$name dropped"
}

# The activities of the projects made from "Office fit-out" that lie on rows of their work teams.
on_team_rows="SELECT COUNT(*) FROM PlanProjectActivity a JOIN PlanProject p ON p.id = a.project
              JOIN Task t ON t.id = a.task
              JOIN TemplateProjectActivity ta ON ta.title = a.title
              JOIN TemplateProject tp ON tp.id = ta.project AND tp.title = 'Office fit-out'
              JOIN TemplateTaskStructure tt ON tt.id = ta.task
              WHERE p.title = 'Office fit-out' AND t.taskType = tt.taskType"

# save: Plan > Save (Ctrl+S) in the main window.
save() {
  xdotool windowfocus --sync "$main"
  xdotool key ctrl+s
}

# Plan > Open Plan... (Ctrl+O), "Work plan", Open, until the main window shows it.
open_work_plan() {
  xdotool key ctrl+o
  plans=$(await_window '^Plans$')
  geometry "$plans"
  click $((X + 60)) $((Y + 35))
  xdotool key alt+o
  await_window 'Oribast - Work plan' >/dev/null
}

# Step 1: the example's plan opened. The key reaches the main window without a click into it, and
# the dialog takes the keys as it opens.
open_work_plan
projects=$(await_window '^Projects \(number of 7\)$')
await_focus "$projects"
xdotool key Escape
await_gone '^Projects'
await_focus "$main"
echo "step 1: the example's \"Work plan\" is open with its 7 projects"

# date_whole NAME LEFT TOP WIDTH HEIGHT: the date field at that place of the screen (in pixels) shows
# its text whole: in the room between its two-pixel edge and its arrow, 20 pixels wide, the text's
# ink keeps clear of the four pixels at either end, where a text cut by its field would run on.
date_whole() {
  local file ink
  file=$(shot "$1")
  for x in $(($2 + 2)) $(($2 + $4 - 26)); do
    ink=$(convert "$file" -crop "4x$(($5 - 6))+$x+$(($3 + 3))" -colorspace gray -format '%[fx:round(255*minima)]' info:)
    [ "$ink" -ge 200 ] || fail "$1: the date field at $2,$3 shows its text cut at pixel $x ($file)"
  done
}

# paged DAY N: the day a month calendar selects after N presses of Page Down from the day: each turn
# keeps the day of the month, or takes the 1st where the next month has no such day.
paged() {
  local day=$1 next first
  for _ in $(seq "$2"); do
    first=$(date -d "$(date -d "$day" +%Y-%m-01) +1 month" +%Y-%m-%d)
    next=$(date -d "$first +$((10#$(date -d "$day" +%d) - 1)) days" +%Y-%m-%d)
    [ "$(date -d "$next" +%m)" = "$(date -d "$first" +%m)" ] || next=$first
    day=$next
  done
  echo "$day"
}

# Step 2: Plan > Open Plan..., New: a title and the period from four months to seven months from now,
# each day chosen in the month calendar of its field with the keys. A click beside an open calendar
# closes it, as a click beside a popup does. The date fields show their whole dates; after a choice
# the keys are back in its field, so Tab goes on to the last day, whose calendar Space opens and the
# arrows move on by two weeks.
xdotool key ctrl+o
plans=$(await_window '^Plans$')
geometry "$plans"
px=$X
py=$Y
click $((px + 401)) $((py + 37))
edit=$(await_window '^Edit plan$')
geometry "$edit"
ex=$X
ey=$Y
xdotool type --delay 20 "First plan"
# The dialog's units: its template is 245 units wide, four units to the font's average character.
unit=$(( (WIDTH * 4 + 122) / 245 ))
settle
date_whole from-date $((ex + 40 * unit / 4)) $((ey + 28 * HEIGHT / 78)) $((88 * unit / 4)) $((14 * HEIGHT / 78))
date_whole to-date $((ex + 150 * unit / 4)) $((ey + 28 * HEIGHT / 78)) $((88 * unit / 4)) $((14 * HEIGHT / 78))
before=$(windows)
shown=$(wc -l <<<"$before")
click $((ex + 305)) $((ey + 55))
await_popup_change "$shown"
await_popup_keys "$before"
xdotool key Next Next Next Next Next Next Next Return
await_popup_change $((shown + 1))
click $((ex + 130)) $((ey + 55))
await_popup_change "$shown"
click $((ex + 220)) $((ey + 20))
await_popup_change $((shown + 1))
click $((ex + 130)) $((ey + 55))
await_popup_change "$shown"
await_popup_keys "$before"
xdotool key Next Next Next Next Return
await_popup_change $((shown + 1))
xdotool key Tab space
await_popup_change "$shown"
await_popup_keys "$before"
xdotool key Down Down Return
await_popup_change $((shown + 1))
click $((ex + 150)) $((ey + 101))
await_gone '^Edit plan$'
# A new plan offers today as its first day and the sixth day after it as its last.
first=$(paged "$(date +%Y-%m-%d)" 4)
last=$(date -d "$(paged "$(date -d "+6 days" +%Y-%m-%d)" 7) +14 days" +%Y-%m-%d)
await_sql "SELECT substr(fra, 1, 10) || ' ' || substr(til, 1, 10) FROM Plan WHERE tekst = 'First plan'" \
  "$first $(date -d "$last +1 day" +%Y-%m-%d)" "the new plan"
click $((px + 60)) $((py + 49))
xdotool key alt+o
await_window 'Oribast - First plan' >/dev/null
await_focus "$(await_window '^Projects \(number of 0\)$')"
xdotool key Escape
await_gone '^Projects'
await_focus "$main"
echo "step 2: \"First plan\" made from $first to $last and opened"
tasks_before=$(sql "SELECT COUNT(*) FROM Task WHERE taskType = 6")

# Step 3: Catalogs > Work Teams..., its last team ("Painters") dragged onto the activity plan's row
# headers and let go with the pointer on the middle of the first Plumbers row's name, so that it goes
# right after that row.
menu c w
teams=$(await_window '^Work Team Catalogue$')
place "$teams" 860 590
team_x=$((X + 32))
team_y=$((Y + 111))
between_x=$((mx + 90))
between_y=$((my + 297))
escaped_drag work-team "$team_x" "$team_y" $((mx + 400)) $((my + 400)) "$between_x" "$between_y"
[ -n "$(xdotool search --onlyvisible --name '^Work Team Catalogue$')" ] || fail "Escape closed the work team catalogue"
dropped_drag work-team "$team_x" "$team_y" "$between_x" "$between_y"
xdotool key Escape
await_gone '^Work Team Catalogue$'

# A new employee in the employee catalogue, her competence and schedule dragged from their catalogues
# onto the lists of the employee editor.
menu c e
employees=$(await_window '^Employee Catalogue$')
place "$employees" 780 630
cx=$X
cy=$Y
click $((cx + 439)) $((cy + 26))
editor=$(await_window '^Employee NN$')
place "$editor" 300 150
dx=$X
dy=$Y
click $((dx + 250)) $((dy + 20))
xdotool key ctrl+a
xdotool type --delay 20 "Nina Novak"
click $((dx + 170)) $((dy + 44))
xdotool key ctrl+a
xdotool type --delay 20 "NV"
click $((dx + 150)) $((dy + 380))
competences=$(await_window '^Competence Catalogue$')
place "$competences" 11 243
competence_x=$((X + 71))
competence_y=$((Y + 52))
escaped_drag competence "$competence_x" "$competence_y" $((dx + 139)) $((dy + 216))
dropped_drag competence "$competence_x" "$competence_y" $((dx + 139)) $((dy + 216))
click $((dx + 157)) $((dy + 78))
click $((dx + 314)) $((dy + 110))
schedules=$(await_window '^Schedule Catalogue$')
place "$schedules" 701 243
dropped_drag schedule $((X + 65)) $((Y + 38)) $((dx + 191)) $((dy + 216))
click $((dx + 158)) $((dy + 449))
await_gone '^Employee (NN|Nina Novak)$'
await_sql "SELECT COUNT(*) FROM ResourceType r JOIN ResourceQualification q ON q.ResourceType = r.id
           WHERE r.navn = 'Nina Novak' AND r.kortNavn = 'NV' AND r.workHourProfile > 0" 1 "the new employee"
for catalogue in '^Competence Catalogue$' '^Schedule Catalogue$'; do
  xdotool windowfocus --sync "$(await_window "$catalogue")"
  xdotool key Escape
  await_gone "$catalogue"
done

# She is not in the plan yet: dragged from the bottom of the employee catalogue onto the duty plan's
# row headers and let go with the pointer on the middle of the second employee's name, so that she
# goes right after that employee.
employee_x=$((cx + 120))
employee_y=$((cy + 361))
escaped_drag employee "$employee_x" "$employee_y" $((mx + 500)) $((my + 520)) $((mx + 90)) $((my + 509))
[ -n "$(xdotool search --onlyvisible --name '^Employee Catalogue$')" ] || fail "Escape closed the employee catalogue"
dropped_drag employee "$employee_x" "$employee_y" $((mx + 90)) $((my + 509))
xdotool windowfocus --sync "$employees"
xdotool key Escape
await_gone '^Employee Catalogue$'
save
await_sql "SELECT COUNT(*) FROM Task WHERE taskType = 6" $((tasks_before + 1)) "the dropped work team"
await_sql "SELECT COUNT(*) > 20 FROM PlanDuty d JOIN Resource r ON r.id = d.resource
           JOIN ResourceType p ON p.id = r.resourceType WHERE p.navn = 'Nina Novak'" 1 "the dropped employee's duties"
await_sql "SELECT group_concat(navn, ', ') FROM (SELECT p.navn FROM Resource r JOIN ResourceType p ON p.id = r.resourceType
           WHERE r.seq < (SELECT r.seq FROM Resource r JOIN ResourceType p ON p.id = r.resourceType
                          WHERE p.navn = 'Nina Novak') ORDER BY r.seq)" "Isla Walker, Karen Gibson" \
  "the dropped employee right after the second one"
echo "step 3: a work team and a new employee dropped from their catalogues as rows, saved"

# Step 4: Plan > Open Project Template... (Ctrl+T), "Office fit-out", its window below the panes. The
# upper half of a bar moves the activity inside the template; the lower half of the first bar drags
# the template onto the plan's first task row, where the whole project fits.
xdotool key ctrl+t
templates=$(await_window '^Template projects$')
geometry "$templates"
click $((X + 40)) $((Y + 28))
xdotool key alt+o
office=$(await_window '^Office fit-out$')
place "$office" 100 745
ox=$X
oy=$Y
escaped_drag --unselected template-bar $((ox + 266)) $((oy + 146)) $((ox + 330)) $((oy + 146))
escaped_drag --unselected template $((ox + 150)) $((oy + 116)) $((mx + 400)) $((my + 100))
dropped_drag template $((ox + 150)) $((oy + 116)) $((mx + 400)) $((my + 100))
save
await_sql "$on_team_rows" 8 "the dropped template"
echo "step 4: \"Office fit-out\" dropped as a project with its 8 activities on rows of their work teams, saved"

# Step 5: Functions > Generate dutyplan..., the duty templates as offered, Generate.
duties=$(sql "SELECT COUNT(*) FROM PlanDuty")
xdotool windowfocus --sync "$main"
menu f g
await_focus "$(await_window '^Use templates$')"
xdotool key Return
await_gone '^Use templates$'
save
generated=$(await_sql_above "SELECT COUNT(*) FROM PlanDuty" $((duties + 100)) "Generate dutyplan")
# Catalogs > Duty Types..., "Day" stamped on the new employee's second Saturday (her schedule has no
# weekend), then drawn with the Pen over her third weekend, SHIFT held to count the weekend.
menu c t
types=$(await_window '^Duty types$')
place "$types" 940 300
click $((X + 25)) $((Y + 51))
click $((X + 22)) $((Y + 190))
click $((mx + 473)) $((my + 539))
click $((X + 82)) $((Y + 190))
escaped_drag pen $((mx + 598)) $((my + 539)) $((mx + 616)) $((my + 539))
press $((mx + 598)) $((my + 539))
xdotool keydown shift
carry $((mx + 616)) $((my + 539))
release
xdotool keyup shift
xdotool windowfocus --sync "$types"
xdotool key Escape
await_gone '^Duty types$'
save
await_sql "SELECT COUNT(*) FROM PlanDuty" $((generated + 3)) "the stamped and drawn duties"
echo "step 5: $((generated - duties)) duties generated, one stamped and two drawn, saved"

# Step 6: the second employee's duty on the first Monday of the project's electrics dragged onto its
# activity bar, then Functions > Automatic allocation (F5).
links=$(sql "SELECT COUNT(*) FROM PlanAssignment")
duty_x=$((mx + 634))
duty_y=$((my + 506))
activity_x=$((mx + 676))
activity_y=$((my + 260))
escaped_drag duty "$duty_x" "$duty_y" "$activity_x" "$activity_y"
dropped_drag duty "$duty_x" "$duty_y" "$activity_x" "$activity_y"
save
dragged=$(await_sql_above "SELECT COUNT(*) FROM PlanAssignment" "$links" "the duty dragged onto the activity")
xdotool windowfocus --sync "$main"
xdotool key F5
rest
save
allocated=$(await_sql_above "SELECT COUNT(*) FROM PlanAssignment" "$dragged" "the automatic allocation")
echo "step 6: a duty dragged onto an activity and $((allocated - dragged)) assignments allocated, saved"

# Step 4 again, on the example's own plan as the README names the place: Plan > Open Plan..., "Work
# plan", and "Office fit-out" dragged by its first bar, a little in from its left end (the end itself
# resizes the activity), onto the second Site managers row at the Monday of the plan's fifth week,
# where the example leaves room for the whole project, which starts on that day.
xdotool windowfocus --sync "$main"
open_work_plan
await_focus "$(await_window '^Projects \(number of 7\)$')"
xdotool key Escape
await_gone '^Projects'
await_focus "$main"
dropped_drag work-plan-template $((ox + 138)) $((oy + 116)) $((mx + 758)) $((my + 152))
save
await_sql "SELECT MIN(a.fra) FROM PlanProjectActivity a JOIN PlanProject p ON p.id = a.project
           WHERE p.title = 'Office fit-out' AND a.fra < (SELECT til FROM Plan WHERE tekst = 'Work plan')" \
  "$(sql "SELECT date(fra, '-6 days', 'weekday 1', '+28 days') FROM Plan WHERE tekst = 'Work plan'") 00:00:00" \
  "the template dropped on the example's plan"
await_sql "$on_team_rows" 16 "both dropped templates"
echo "step 4 on the example's plan: \"Office fit-out\" dropped in its fifth week, saved"

# Step 7: Plan > Save once more changes nothing, and Plan > Exit ends the program; the template
# window closes with it.
save
xdotool windowfocus --sync "$main"
menu p e
await_end "Plan > Exit"
[ "$(sql "SELECT COUNT(*) FROM PlanAssignment")" = "$allocated" ] || fail "the plan changed after its last save"
echo "step 7: saved and ended"
echo "passed ($desktop)"
