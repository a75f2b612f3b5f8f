#!/usr/bin/env bash
# Makes the .deb from a build, checks what it holds and what it depends on,
# installs it with apt-get and plays it from the installed files alone: the
# launcher under Xvfb, with no time server running, must start the installed
# one, and the game must find its pictures, sounds and fonts and get the time.
#
# Where the machine lets root make mount and network namespaces (as CI's and
# the developers' do), apt-get installs into a copy-on-write overlay of the
# machine's own root, in a chroot with its own loopback, in which the source
# and build folders are hidden: the real root is never touched. Elsewhere the
# package is unpacked with dpkg -x and its dependencies checked with a
# simulated apt-get install (said in the output); PACKAGE_TEST_UNPACK=1 asks
# for that way anywhere.
# The installed game's screenshot is kept as package-installed.png in the
# working folder.
# Usage: package_test.sh BUILD_DIR SOURCE_DIR APP_ID VERSION
set -euo pipefail

build=$1 source=$2 app_id=$3 version=$4
shot=${PACKAGE_TEST_SHOT:-$PWD/package-installed.png}
# The launcher this build configured names the programs' time port.
port=$(sed -n 's/^port=//p' "$build/packaging/durnhollow-play")
readonly port
[[ -n $port ]] || { echo "FAIL: no port= line in $build/packaging/durnhollow-play"; exit 1; }

fail() {
    echo "FAIL: $*"
    for log in "$work"/*.log "$work"/root/state/durnhollow/durnhollow.log; do
        [[ -s $log ]] || continue
        echo "--- ${log#"$work"/} (last 30 lines)"
        tail -n 30 "$log"
    done
    exit 1
}

# --- inside the namespaces: install into the overlay and play from it ---
if [[ ${PACKAGE_TEST_PHASE:-} == inside ]]; then
    work=$PACKAGE_TEST_WORK
    root=$work/root
    mount --make-rprivate /
    ip link set lo up
    mkdir -p "$work/layers" "$root"
    mount -t tmpfs tmpfs "$work/layers"
    mkdir "$work/layers/upper" "$work/layers/work"
    mount -t overlay overlay -o "lowerdir=/,upperdir=$work/layers/upper,workdir=$work/layers/work" "$root"
    mount -t proc proc "$root/proc"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs tmpfs "$root/tmp"
    mount -t tmpfs tmpfs "$root/run"
    # What the game must not need: our sources and the build it was made in.
    for hidden in "$source" "$build"; do
        [[ -d $root$hidden ]] && mount -t tmpfs tmpfs "$root$hidden"
    done
    cp "$work"/out/durnhollow_*.deb "$root/tmp/"
    in_root() { chroot "$root" env -i PATH=/usr/bin:/bin:/usr/sbin:/sbin HOME=/tmp/home "$@"; }
    in_root dpkg-query -W durnhollow >/dev/null 2>&1 && fail "durnhollow is already installed on this machine"
    in_root bash -c 'cd /tmp && apt-get install -y -q ./durnhollow_*.deb' >"$work/apt.log" 2>&1 ||
        fail "apt-get install ./durnhollow_*.deb failed"
    echo "installed with apt-get into an overlay of this machine's root"
    [[ $(in_root bash -c "command -v durnhollow") == /usr/bin/durnhollow ]] || fail "durnhollow is not on the PATH once installed"
    answer=$(in_root durnhollow --version) || fail "durnhollow --version failed"
    [[ $answer == "durnhollow $version" ]] || fail "durnhollow --version said '$answer', not 'durnhollow $version'"
    echo "durnhollow --version: $answer"
    in_root bash -c "(exec 3<>/dev/tcp/127.0.0.1/$port) 2>/dev/null" && fail "something answers on port $port before the game started"
    # The installed driver chooses the language, so the city opens at once and asks for the time.
    store=/tmp/data/durnhollow/durnhollow.db
    in_root bash -c "mkdir -p ${store%/*} && echo 'sets lang eng' | durnhollow-driver --store $store" \
        >"$work/driver.log" 2>&1 || fail "the installed durnhollow-driver could not prepare a store"
    in_root env HOME=/tmp/home XDG_CONFIG_HOME=/tmp/config XDG_DATA_HOME=/tmp/data XDG_STATE_HOME=/tmp/state \
        XDG_RUNTIME_DIR=/tmp/runtime bash -c 'mkdir -p -m 700 "$XDG_RUNTIME_DIR" && cd /tmp &&
            dbus-run-session -- xvfb-run -a -s "-screen 0 450x800x24 -nolisten tcp" \
            durnhollow-play --screenshot /tmp/shot.png --screenshot-after 3 --quit-after 4' \
        >"$work/game.log" 2>&1 || fail "the installed game failed (exit status $?)"
    mkdir -p "$work/root" && cp -r "$root/tmp/state" "$work/root/" 2>/dev/null || true
    [[ -s $root/tmp/shot.png ]] || fail "the installed game took no screenshot"
    cp "$root/tmp/shot.png" "$shot"
    if grep -E -i "not found|missing|cannot be read" "$root/tmp/state/durnhollow/durnhollow.log"; then
        fail "the installed game misses some of its files"
    fi
    served=$(sed -n 's/^durnhollow-timeserver: starting at minute \([0-9]*\).*/\1/p' "$work/game.log")
    [[ -n $served ]] || fail "the launcher did not start the installed time server"
    kept=$(in_root bash -c "echo 'get epochminutes' | durnhollow-driver --store $store" 2>>"$work/driver.log")
    kept=${kept##*= }
    ((kept >= served && kept <= served + 1)) ||
        fail "the game kept minute '$kept', not the $served the installed time server served"
    in_root bash -c "(exec 3<>/dev/tcp/127.0.0.1/$port) 2>/dev/null" &&
        fail "the launcher left its time server running after the game closed"
    echo "the launcher started the installed time server, the game played from /usr and the server stopped with it"

    # The port taken by something that is no time server: the launcher starts
    # none, and the game still opens, waiting on its loading image.
    in_root perl -MIO::Socket::INET -e '
        my $s = IO::Socket::INET->new(LocalAddr => "127.0.0.1", LocalPort => '"$port"', Listen => 5, ReuseAddr => 1)
            or die "cannot listen: $!";
        while (my $c = $s->accept) { close $c }' >"$work/squatter.log" 2>&1 &
    squatter=$!
    for _ in $(seq 50); do
        in_root bash -c "(exec 3<>/dev/tcp/127.0.0.1/$port) 2>/dev/null" && break
        sleep 0.1
    done
    store=/tmp/taken/data/durnhollow/durnhollow.db
    in_root bash -c "mkdir -p ${store%/*} && echo 'sets lang eng' | durnhollow-driver --store $store" \
        >>"$work/driver.log" 2>&1 || fail "the installed durnhollow-driver could not prepare a store"
    in_root env HOME=/tmp/home XDG_CONFIG_HOME=/tmp/config XDG_DATA_HOME=/tmp/taken/data \
        XDG_STATE_HOME=/tmp/taken/state XDG_RUNTIME_DIR=/tmp/runtime bash -c 'cd /tmp &&
            dbus-run-session -- xvfb-run -a -s "-screen 0 450x800x24 -nolisten tcp" durnhollow-play --quit-after 3' \
        >"$work/taken-game.log" 2>&1 || fail "with the time server's port taken, the installed game failed"
    kill "$squatter" 2>/dev/null || true
    wait "$squatter" 2>/dev/null || true
    grep -q "durnhollow-timeserver: starting" "$work/taken-game.log" &&
        fail "the launcher started a time server although the port answered already"
    grep -q "Error" "$root/tmp/taken/state/durnhollow/durnhollow.log" ||
        fail "with the port taken, the game did not say its time request failed"
    kept=$(in_root bash -c "echo 'get epochminutes' | durnhollow-driver --store $store" 2>>"$work/driver.log")
    [[ ${kept##*= } == 0 || ${kept##*= } == "(absent)" ]] || fail "with no time server the game kept the minute '${kept##*= }'"
    echo "with the time server's port taken, the game opened and waited for the time"
    exit 0
fi

# --- outside: make the package and look into it ---
for tool in cpack dpkg-deb dpkg-shlibdeps apt-get xvfb-run xauth dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "FAIL: '$tool' is needed for the package test and is not installed"; exit 1; }
done
work=$(mktemp -d "${TMPDIR:-/tmp}/durnhollow-package.XXXXXX")
trap 'rm -rf "$work"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || fail "cpack failed"
debs=("$work"/out/durnhollow_*.deb)
[[ -f ${debs[0]} && ${#debs[@]} -eq 1 ]] || fail "cpack made no durnhollow_*.deb"
deb=${debs[0]}
echo "made ${deb##*/} ($(du -k "$deb" | cut -f1) KiB)"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# The libraries the programs link, found by dpkg-shlibdeps, and the fonts.
for package in libc6 libsdl2-2.0-0 libsdl2-mixer-2.0-0 libsqlite3-0 libcurl4 libvorbisfile3 fonts-dejavu-core; do
    [[ ", $depends," == *", $package"[\ ,]* ]] || fail "the package does not depend on $package"
done

contents=$(dpkg-deb -c "$deb" | awk '{ print $6 ($7 == "->" ? " -> " $8 : "") }')
expected=(./usr/bin/durnhollow ./usr/bin/durnhollow-play ./usr/bin/durnhollow-timeserver ./usr/bin/durnhollow-driver
          ./usr/lib/durnhollow/libdurnhollow-http.so
          "./usr/share/applications/$app_id.desktop" "./usr/share/metainfo/$app_id.metainfo.xml"
          "./usr/share/icons/hicolor/scalable/apps/$app_id.svg"
          ./usr/share/durnhollow/pictures/loading.png ./usr/share/durnhollow/sounds/button.wav
          ./usr/share/durnhollow/sounds/music/background.ogg
          "./usr/share/durnhollow/fonts -> /usr/share/fonts/truetype/dejavu")
for size in 16 22 24 32 48 64 128 256 512; do
    expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for program in durnhollow durnhollow-play durnhollow-timeserver durnhollow-driver; do
    expected+=("./usr/share/man/man6/$program.6.gz")
done
for file in "${expected[@]}"; do
    grep -qxF -- "$file" <<<"$contents" || fail "the package has no $file"
done
echo "the package holds the programs, resources, menu entry, icons, metainfo and manuals"

if [[ -z ${PACKAGE_TEST_UNPACK:-} ]] && unshare -m -n -p -f true 2>/dev/null; then
    PACKAGE_TEST_PHASE=inside PACKAGE_TEST_WORK=$work PACKAGE_TEST_SHOT=$shot unshare -m -n -p -f bash "$0" "$@" || exit 1
    exit 0
fi

# --- no namespaces here: unpack, check the dependencies, play from the tree ---
echo "no mount namespaces here (or PACKAGE_TEST_UNPACK): unpacking with dpkg -x instead of installing with apt-get"
plan=$(apt-get install -s -q "$deb" 2>&1) || fail "apt-get cannot install the package: $plan"
missing=$(grep '^Inst ' <<<"$plan" | grep -v '^Inst durnhollow ' || true)
[[ -z $missing ]] || fail "installing the package would need packages this machine lacks:"$'\n'"$missing"
dpkg -x "$deb" "$work/tree"
answer=$("$work/tree/usr/bin/durnhollow" --version) || fail "durnhollow --version failed"
[[ $answer == "durnhollow $version" ]] || fail "durnhollow --version said '$answer', not 'durnhollow $version'"
mkdir -p -m 700 "$work/runtime"
HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_STATE_HOME=$work/root/state \
    XDG_RUNTIME_DIR=$work/runtime dbus-run-session -- xvfb-run -a -s "-screen 0 450x800x24 -nolisten tcp" \
    "$work/tree/usr/bin/durnhollow-play" --screenshot "$shot" --screenshot-after 3 --quit-after 4 \
    >"$work/game.log" 2>&1 || fail "the unpacked game failed"
[[ -s $shot ]] || fail "the unpacked game took no screenshot"
if grep -E -i "not found|missing|cannot be read" "$work/root/state/durnhollow/durnhollow.log"; then
    fail "the unpacked game misses some of its files"
fi
echo "the unpacked game played from its own files"
