# Sourced: a throwaway Windows environment under Wine in which nothing touches the user's own
# registry, files or trash. wine_env_start DIR [headless|display]; wine_env_stop.

WINE64=/usr/lib/wine/wine64
# The program's settings key, from the one header that names the company.
PAILWICK_SETTINGS_KEY="HKCU\\Software\\$(sed -n 's/^#define PAILWICK_COMPANY "\(.*\)"$/\1/p' \
    "$(dirname "${BASH_SOURCE[0]}")/../res/resource.h")\\Pailwick"

_wine_env_die() { echo "wine-env: $*" >&2; exit 1; }

# Makes the prefix unless it is there already, with the settings every run relies on.
_wine_env_prefix() {
    export WINEPREFIX=$1
    # The marker comes last, so a set-up cut short is done again.
    [ -f "$WINEPREFIX/pailwick-ready" ] && return 0
    mkdir -p "$WINEPREFIX"
    wineserver -p 2>/dev/null || true
    "$WINE64" wineboot -i >/dev/null 2>&1 || _wine_env_die "wineboot failed in $WINEPREFIX"
    cat >"$WINE_ENV_DIR/settings.reg" <<'REG'
Windows Registry Editor Version 5.00

[HKEY_LOCAL_MACHINE\Software\Wine\Drives]
"z:"="network"

[HKEY_CURRENT_USER\Software\Wine\Drivers]
"Audio"=""

[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"Managed"="N"
REG
    # Z: maps the Linux root; as a fixed drive its trash would count twice.
    "$WINE64" regedit /S "$(winepath_of "$WINE_ENV_DIR/settings.reg")" >/dev/null 2>&1 ||
        _wine_env_die "could not write the prefix settings"
    # Wine's own Tahoma (package fonts-wine), the label's default font; this Wine build does not
    # look in its data folder for fonts, only in the prefix's Fonts folder and fontconfig's.
    cp /usr/share/wine/fonts/tahoma*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" ||
        _wine_env_die "Wine's Tahoma is missing (package fonts-wine)"
    wineserver -k
    wineserver -w
    touch "$WINEPREFIX/pailwick-ready"
}

winepath_of() { printf 'Z:%s' "${1//\//\\}"; }

_wine_env_xvfb() {
    mkdir -p "$WINE_ENV_DIR/fb"
    local displayfile=$WINE_ENV_DIR/display
    rm -f "$displayfile"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -fbdir "$WINE_ENV_DIR/fb" -nolisten tcp 3>"$displayfile" \
        >"$WINE_ENV_DIR/xvfb.log" 2>&1 &
    WINE_ENV_XVFB=$!
    for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.05; done
    [ -s "$displayfile" ] || _wine_env_die "Xvfb did not start (see $WINE_ENV_DIR/xvfb.log)"
    export DISPLAY=:$(cat "$displayfile")
    export PAILWICK_FRAMEBUFFER=$WINE_ENV_DIR/fb/Xvfb_screen0
}

wine_env_start() {
    export WINE_ENV_DIR=$1
    local mode=${2:-headless}
    mkdir -p "$WINE_ENV_DIR"/{home,tmp,runtime,data}
    chmod 700 "$WINE_ENV_DIR/runtime"
    export HOME=$WINE_ENV_DIR/home TMPDIR=$WINE_ENV_DIR/tmp XDG_RUNTIME_DIR=$WINE_ENV_DIR/runtime
    # Wine's recycle bin is the freedesktop trash here; without the folder it deletes for good.
    export XDG_DATA_HOME=$WINE_ENV_DIR/data
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d;winedbg.exe=d"
    if [ "$mode" = headless ] || [ -z "${DISPLAY:-}" ]; then _wine_env_xvfb; fi
    _wine_env_prefix "${WINEPREFIX_DIR:-$WINE_ENV_DIR/prefix}"
    # Persistent, so the server does not stop between short-lived programs; one may already run.
    wineserver -p 2>/dev/null || true
    # Keeps Wine's desktop process alive between short-lived programs. Waiting until it is up
    # matters: Wine's background processes (desktop, services) start with the first program and
    # inherit its output, and a test runner reading that output would then wait for them forever.
    if [ -n "${WINE_ENV_KEEPALIVE:-}" ]; then
        local ready=$WINE_ENV_DIR/keepalive.ready
        "$WINE64" "$WINE_ENV_KEEPALIVE" "$(winepath_of "$ready")" </dev/null >/dev/null 2>&1 &
        WINE_ENV_KEEPALIVE_PID=$!
        for _ in $(seq 300); do [ -e "$ready" ] && break; sleep 0.1; done
        [ -e "$ready" ] || _wine_env_die "Wine's desktop did not start"
    fi
}

# Ends everything the environment started; safe to call from an EXIT trap under set -e.
wine_env_stop() {
    if [ -n "${WINEPREFIX:-}" ]; then
        wineserver -k 2>/dev/null || true
        wineserver -w 2>/dev/null || true
    fi
    if [ -n "${WINE_ENV_KEEPALIVE_PID:-}" ]; then wait "$WINE_ENV_KEEPALIVE_PID" 2>/dev/null || true; fi
    if [ -n "${WINE_ENV_XVFB:-}" ]; then
        kill "$WINE_ENV_XVFB" 2>/dev/null || true
        wait "$WINE_ENV_XVFB" 2>/dev/null || true
    fi
}
