# Sourced by the screenshot scripts: the program built and a headless Wine environment with an
# English and a Japanese locale, and the can started and right-clicked with its program
# submenu open. shots_setup; shots_open_program_menu LANGUAGE MNEMONIC [VAR=VALUE...]; shots_end_can.

shots_setup() {
    root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    # xdotool gives the real right-click and keys; the IPA font has the Japanese glyphs Wine lacks,
    # WenQuanYi Micro Hei the Chinese and Korean ones the language list shows.
    "$root/scripts/deps.sh" xdotool fonts-ipafont-gothic fonts-wqy-microhei
    export BUILD_DIR=${BUILD_DIR:-$root/build}
    "$root/scripts/build.sh" --target Pailwick >/dev/null

    run=$(mktemp -d "${TMPDIR:-/tmp}/pailwick-shots.XXXXXX")
    source "$root/scripts/wine-env.sh"
    trap 'wine_env_stop; rm -rf "$run"' EXIT
    locales=$run/locale
    mkdir -p "$locales"
    localedef -i ja_JP -f UTF-8 "$locales/ja_JP.UTF-8" 2>/dev/null ||
        { echo "localedef could not make ja_JP.UTF-8 (is the locales package installed?)" >&2; exit 1; }
    export LANG=C.UTF-8 LC_ALL=C.UTF-8
    wine_env_start "$run/env" headless
}

# The can near the top-left corner in the language, started with the given environment,
# right-clicked, and its program submenu opened with its mnemonic in that language (English P,
# Japanese T).
shots_open_program_menu() {
    local language=$1 mnemonic=$2
    shift 2
    local key=$PAILWICK_SETTINGS_KEY
    "$WINE64" reg add "$key\\Status" /v Language /t REG_SZ /d "$language" /f >/dev/null 2>&1
    "$WINE64" reg add "$key\\Status" /v Effect /t REG_DWORD /d 0 /f >/dev/null 2>&1
    "$WINE64" reg add "$key\\Status" /v Startup /t REG_DWORD /d 0 /f >/dev/null 2>&1
    "$WINE64" reg add "$key\\Position" /v left /t REG_DWORD /d 24 /f >/dev/null 2>&1
    "$WINE64" reg add "$key\\Position" /v top /t REG_DWORD /d 24 /f >/dev/null 2>&1
    # Windows links its Japanese UI font to the menu font on a Western system too; Wine links the
    # same name, which the IPA font stands in for here.
    "$WINE64" reg add "HKCU\\Software\\Wine\\Fonts\\Replacements" /v "MS UI Gothic" /t REG_SZ /d "IPAGothic" /f >/dev/null 2>&1
    # Windows links its Chinese and Korean fonts to the same menu font, for the language list.
    local linked
    for linked in SimSun Gulim; do
        "$WINE64" reg add "HKCU\\Software\\Wine\\Fonts\\Replacements" /v "$linked" /t REG_SZ /d "WenQuanYi Micro Hei" /f >/dev/null 2>&1
    done
    (cd "$BUILD_DIR" && env "$@" "$WINE64" Pailwick.exe </dev/null >/dev/null 2>&1) &
    shots_can=$!
    sleep 3
    xdotool mousemove 90 90 click 3
    sleep 1
    xdotool key "$mnemonic"
    sleep 1
}

shots_end_can() {
    "$WINE64" taskkill /f /im Pailwick.exe >/dev/null 2>&1 || true
    wait "$shots_can" || true
    # A fresh server for the next locale: Wine fixes the system language per server start.
    wineserver -k || true
    wineserver -w || true
}
