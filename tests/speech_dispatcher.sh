#!/usr/bin/env bash
# The window game speaks through a real speech-dispatcher: a private one with its own configuration
# and socket in a scratch folder, whose output module writes each message with its language into a
# file instead of a sound card. Czech with -speech, English from settings.ini and by -lang (a new
# game by the keys, without the music), and without any service the game plays on and says so once
# on its console.
# Usage (under an X server): speech_dispatcher.sh GAME GAME_DIR
. "$(dirname "$0")/window_scratch.sh"

# wait_for WHAT COMMAND...: until COMMAND succeeds, a minute at most.
wait_for() {
  local what=$1; shift
  for _ in $(seq 600); do "$@" && return; sleep 0.1; done
  fail "$what"
}

mkdir -p conf/modules log
cat >conf/modules/record.conf <<CONF
GenericExecuteSynth "printf '%s %s\\\\n' '\$LANGUAGE' \\'\$DATA\\' >> $work/heard"
GenericCmdDependency "printf"
GenericLanguage "cs" "cs" "utf-8"
GenericLanguage "en" "en" "utf-8"
AddVoice "cs" "MALE1" "cs"
AddVoice "en" "MALE1" "en"
CONF
# The module needs a sound output to start, though it plays nothing: ALSA's null device.
cat >conf/speechd.conf <<CONF
AddModule "record" "sd_generic" "record.conf"
DefaultModule record
AudioOutputMethod "alsa"
AudioALSADevice "null"
CONF
speech-dispatcher -s -t 0 -C "$work/conf" -L "$work/log" -c unix_socket -S "$work/sock" -P "$work/pid" \
  >"$work/speechd.out" 2>&1 &
pids+=($!)
wait_for "speech-dispatcher never opened its socket: $(cat "$work/speechd.out" "$work"/log/* 2>/dev/null)" test -S "$work/sock"
export SPEECHD_ADDRESS=unix_socket:$work/sock
touch heard

# play NAME ARGS...: the game with its settings in NAME.config, its console in NAME.out.
play() {
  local name=$1; shift
  XDG_CONFIG_HOME=$work/$name.config "$game" "$@" >"$work/$name.out" 2>&1 &
  pid=$!
  pids+=("$pid")
}
# finish NAME: asks the game to end and checks it ended through its normal shutdown.
finish() {
  kill -TERM "$pid"
  local status=0
  wait "$pid" || status=$?
  [ "$status" = 0 ] || fail "$1 ended with status $status: $(cat "$work/$1.out")"
  if grep -E "AddressSanitizer|LeakSanitizer|runtime error" "$work/$1.out"; then fail "$1: a sanitizer's report"; fi
  return 0
}

play cs -speech
wait_for "the Czech title was never heard: $(cat heard)" grep -qx 'cs Titulní obrazovka.' heard
finish cs
! grep -q Predcitani cs.out || fail "a voice was there, yet the console says: $(cat cs.out)"

mkdir -p en.config/kralovanka
printf '[language]\nlang = en\n[speech]\non = 1\n' >en.config/kralovanka/settings.ini
play en
wait_for "the English title was never heard: $(cat heard)" grep -qx 'en Title screen.' heard
finish en

# English by -lang, with -speech beside -nosound: Enter on the title starts a game, whose screen,
# first place and focus are heard in English.
: >heard
play english -lang en -speech -nosound
win=$(xdotool search --sync --pid "$pid" --name '^KRALOVANKA$' | tail -1)
wait_for "the English title was never heard (-lang en): $(cat heard)" grep -qx 'en Title screen.' heard
# Its focus is said once the title waits for a press: a key before that belongs to no screen yet.
wait_for "the title's focus was never heard: $(cat heard)" grep -qx 'en New game' heard
xdotool windowfocus --sync "$win" key Return
wait_for "the English game's screen was never heard: $(cat heard)" grep -qx 'en The game.' heard
# The module says a long message a sentence at a time: the place's name, then its description.
wait_for "the English place was never heard: $(cat heard)" grep -qx 'en In the family cottage.' heard
wait_for "the English game's focus was never heard: $(cat heard)" grep -qx 'en Go' heard
finish english

# No service to reach, and none started for the game.
SPEECHD_ADDRESS=unix_socket:$work/nobody/sock SPEECHD_CMD=/bin/false play silent -speech
wait_for "the game never said it plays silently: $(cat silent.out)" grep -q Predcitani silent.out
xdotool search --sync --pid "$pid" --name '^KRALOVANKA$' >/dev/null || fail "no window without a voice"
finish silent
[ "$(grep -c Predcitani silent.out)" = 1 ] || fail "said more than once: $(cat silent.out)"
echo "speech-dispatcher heard:"; cat heard
