#!/usr/bin/env bash
# Checks what the game installs.
#   check-package.sh install <build dir> <scratch dir> <version>
#     runs cmake --install into a scratch DESTDIR with prefix /usr;
#   check-package.sh deb <build dir> <scratch dir> <version>
#     builds the .deb with cpack, unpacks it and checks its control fields.
# Either way the resulting tree must hold exactly the expected files.
set -euo pipefail

cmake=${CMAKE:-cmake} cpack=${CPACK:-cpack}

mode=$1 build=$2 scratch=$3 version=$4
app_id=io.github.floranty.Floranty
icon_sizes=(16 32 48 64 128 256)

fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$scratch"
mkdir -p "$scratch/root"
root=$scratch/root

case $mode in
install)
    DESTDIR=$root "$cmake" --install "$build" --prefix /usr >"$scratch/install.log"
    ;;
deb)
    (cd "$scratch" && "$cpack" -G DEB -B "$scratch/out" --config "$build/CPackConfig.cmake" \
        >"$scratch/cpack.log") || { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
    debs=("$scratch"/out/floranty_"$version"_*.deb)
    [ ${#debs[@]} -eq 1 ] && [ -s "${debs[0]}" ] || fail "no single non-empty floranty_${version}_*.deb: ${debs[*]}"
    deb=${debs[0]}
    dpkg-deb -x "$deb" "$root"

    field() { dpkg-deb -f "$deb" "$1"; }
    [ "$(field Package)" = floranty ] || fail "Package is '$(field Package)'"
    [ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
    [ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
    [ "$(field Maintainer)" = "Floranty developers <floranty@example.org>" ] \
        || fail "Maintainer is '$(field Maintainer)'"
    depends=$(field Depends)
    for dep in libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins fonts-dejavu-core \
        qt6-translations-l10n; do
        [[ ", $depends," =~ ,\ $dep[\ ,] ]] || fail "Depends lacks $dep: $depends"
    done
    ;;
*)
    fail "unknown mode $mode"
    ;;
esac

expected=(
    usr/bin/floranty
    usr/bin/floranty-solve
    usr/share/applications/$app_id.desktop
    usr/share/metainfo/$app_id.metainfo.xml
)
for size in "${icon_sizes[@]}"; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/floranty.png")
done

actual=$(cd "$root" && find . -type f -printf '%P\n' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
[ "$actual" = "$wanted" ] || fail "installed files differ from the expected ones:
$(diff <(echo "$wanted") <(echo "$actual") || true)"

for program in floranty floranty-solve; do
    [ -x "$root/usr/bin/$program" ] || fail "usr/bin/$program is not executable"
done
[ "$(echo 'AAAA* 2222* 3333* 4444* 5555* 6666* 7777* 8888* 9999* TTTT* JJJJ* QQQ Q KKKK* -' |
    "$root/usr/bin/floranty-solve")" = "win 1: 13-12" ] || fail "the installed floranty-solve does not solve"
for f in "${expected[@]}"; do
    [ -s "$root/$f" ] || fail "$f is empty"
done
# The installed game finds the module that keeps its record, beside its own folder.
record_home=$scratch/data
mkdir -p "$record_home"
XDG_DATA_HOME=$record_home "$root/usr/bin/floranty" --stats >"$scratch/stats.txt" 2>&1 \
    || fail "the installed floranty --stats cannot open the record: $(cat "$scratch/stats.txt")"
grep -q '^Rozegrane gry: 0$' "$scratch/stats.txt" || fail "no statistics from the installed game"

# Each icon is a PNG of the size its directory names (width and height in the IHDR chunk).
for size in "${icon_sizes[@]}"; do
    png=$root/usr/share/icons/hicolor/${size}x${size}/apps/floranty.png
    [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$png is not a PNG"
    read -r w h < <(od -An -tu4 --endian=big -j16 -N8 "$png")
    [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "$png is ${w}x${h}, expected ${size}x${size}"
done

grep -qx 'Exec=floranty' "$root/usr/share/applications/$app_id.desktop" \
    || fail "the desktop entry does not start floranty"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$app_id.metainfo.xml" \
    || fail "the metainfo has no release $version"

echo "OK: $mode"
