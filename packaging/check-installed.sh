#!/usr/bin/env bash
# Checks an installed package as a reader uses it; run by scripts/test-package.sh
# as an ordinary user (not root) with HOME set, on a machine where the package is
# installed and Xvfb, openbox, xdotool and imagemagick are present.
#   check-installed.sh OUTDIR
# OUTDIR receives the screenshot of the day board (nitiban.png) and the logs.
set -euo pipefail
out=$1
mkdir -p "$out"
fail() {
  echo "check-installed: $*" >&2
  exit 1
}
step() { echo "check-installed: $*"; }

[ "$(id -u)" -ne 0 ] || fail "root で実行しています。普通の利用者で実行してください"
reader=${XDG_DATA_HOME:-$HOME/.local/share}/Hoshikura/db
[ ! -e "$reader" ] || fail "読み手の暦 $reader がはじめからあります"
for p in hoshikura hoshikura-board hoshikura-search hoshikura-plan hoshikura-koyomi; do
  [ "$(command -v "$p")" = "/usr/bin/$p" ] || fail "$p が PATH の /usr/bin にありません（$(command -v "$p" || true)）"
done

# A display of our own, with a window manager.
exec 5>"$out/display"
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 1 50); do [ -s "$out/display" ] && break; sleep 0.2; done
[ -s "$out/display" ] || fail "Xvfb が起動しません（$out/xvfb.log）"
export DISPLAY=":$(head -n1 "$out/display")"
openbox >"$out/openbox.log" 2>&1 &
wm=$!
program=""
cleanup() {
  [ -z "$program" ] || kill "$program" 2>/dev/null || true
  kill "$wm" "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT

# Prints the first visible window whose title matches PATTERN, waiting up to
# SECONDS. Polled rather than "search --sync": a window that closes while xdotool
# walks the tree (the splash, going) makes it fail with BadWindow.
find_window() {
  local pattern=$1 seconds=$2 id
  local deadline=$((SECONDS + seconds))
  while :; do
    id=$(xdotool search --onlyvisible --name "$pattern" 2>>"$out/xdotool.log" | head -n1 || true)
    [ -z "$id" ] || { echo "$id"; return 0; }
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.3
  done
}

# Starts the program and waits for its main window (after the six-second splash).
start_program() {
  hoshikura >>"$out/hoshikura.log" 2>&1 &
  program=$!
  main=$(find_window '^KorimakiVer' 60) || {
    tail -n 20 "$out/hoshikura.log" "$out/xdotool.log" >&2 || true
    fail "主画面が 60 秒のうちに開きません（$out/hoshikura.log）"
  }
}
stop_program() {
  kill "$program"
  wait "$program" 2>/dev/null || true
  program=""
}

# Opens the day board from the menu bar: 日盤表示 is its second item. The
# items' places depend on the font, so the bar is tried from left to right.
open_day_board() {
  local x
  for x in $(seq 60 12 300); do
    xdotool windowactivate --sync "$main" 2>/dev/null || true
    xdotool mousemove --window "$main" "$x" 10 click 1
    sleep 0.5
    if find_window '^Hoshikura・日盤$' 3 >/dev/null; then
      return 0
    fi
  done
  return 1
}

step "プログラムを起動します"
start_program
[ -f "$reader/暦日.DB" ] && [ -f "$reader/暦月.DB" ] && [ -f "$reader/暦年.DB" ] ||
  fail "起動しても読み手の暦 $reader ができていません"
ls -a "$(dirname "$reader")" | grep -q '^\.db-' && fail "写しの一時フォルダが残っています"
open_day_board || fail "メニューの「日盤表示」で日盤の画面が開きません"
sleep 1
import -window root "$out/nitiban.png"
step "日盤の画面が開きました（$out/nitiban.png）"
stop_program

step "PATH のツール"
hoshikura-board day 2026/12/10 >"$out/board.txt" || fail "hoshikura-board day 2026/12/10 が失敗しました"
grep -q '2026/12/10' "$out/board.txt" || fail "hoshikura-board の出力に 2026/12/10 がありません"
hoshikura-search --count 1 ryoko day >"$out/search.txt" || fail "hoshikura-search --count 1 ryoko day が失敗しました"
[ "$(wc -l <"$out/search.txt")" -eq 1 ] && grep -q $'\t' "$out/search.txt" ||
  fail "hoshikura-search の出力が一行の「時期<TAB>方位」ではありません: $(cat "$out/search.txt")"
# 結婚式 searches years and months only: a day search is refused with the kinds it offers.
status=0
hoshikura-search --count 1 kekkon day >"$out/search-kekkon.txt" 2>&1 || status=$?
[ "$status" -eq 2 ] && grep -q 'year, month' "$out/search-kekkon.txt" ||
  fail "hoshikura-search --count 1 kekkon day が年と月を挙げて断りません（終了コード $status）: $(cat "$out/search-kekkon.txt")"
hoshikura-search --count 1 kekkon month >"$out/search-month.txt" || fail "hoshikura-search --count 1 kekkon month が失敗しました"
# The planner's tool: GeographicLib is installed with the package.
hoshikura-plan --json "35.6812, 139.7671" "北緯43度4分7秒 東経141度21分3秒" ryoko day >"$out/plan.json" ||
  fail "hoshikura-plan が失敗しました"
grep -q '"direction":"北"' "$out/plan.json" && grep -q '"periods":\[{' "$out/plan.json" ||
  fail "hoshikura-plan の出力に方位と時期がありません: $(cat "$out/plan.json")"

step "読み手の暦を直して、再起動のあとも残ることを確かめます"
hoshikura-koyomi export --db "$reader" day "$out/day.csv"
grep -q '^2026/12/10,' "$out/day.csv" || fail "書き出した暦日に 2026/12/10 の行がありません"
line=$(grep '^2026/12/10,' "$out/day.csv")
old=$(echo "$line" | cut -d, -f4 | tr -dc 0-9)
[ -n "$old" ] || fail "2026/12/10 の局が読めません: $line"
new=$((old % 9 + 1))
head -n1 "$out/day.csv" >"$out/fix.csv"
echo "$line" | awk -F, -v OFS=, -v k="$new" '{ $4 = k; print }' >>"$out/fix.csv"
hoshikura-koyomi import --db "$reader" day "$out/fix.csv"
start_program
stop_program
hoshikura-koyomi export --db "$reader" day "$out/day-after.csv"
[ "$(grep '^2026/12/10,' "$out/day-after.csv" | cut -d, -f4 | tr -dc 0-9)" = "$new" ] ||
  fail "直した局 $new が再起動のあと残っていません"
hoshikura-board --json day 2026/12/10 >"$out/board-after.json"
hoshikura-board --db /usr/share/hoshikura/db --json day 2026/12/10 >"$out/board-installed.json"
cmp -s "$out/board-after.json" "$out/board-installed.json" &&
  fail "hoshikura-board が直した暦を読んでいません（インストールされた暦と同じ盤）"

step "man hoshikura-board"
MANWIDTH=80 man -P cat hoshikura-board >"$out/man.txt" 2>"$out/man.log" || fail "man hoshikura-board が失敗しました"
grep -q '書式' "$out/man.txt" && grep -q 'hoshikura-board \[--db フォルダ\] --pdf ファイル' "$out/man.txt" ||
  fail "man hoshikura-board の頁が出ません"
step "すべて通りました"
