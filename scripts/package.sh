# shellcheck shell=bash
# Sourced by scripts/check-package and scripts/check-arm64: builds the
# Debian package of a build folder and checks its files, the same way for
# every architecture. Not a program of its own.

# build_package BUILD_DIR: runs CPack in BUILD_DIR; sets $deb to the package.
build_package() {
    local build="$1"
    (cd "$build" && cpack -G DEB >cpack.log 2>&1) || { cat "$build/cpack.log"; return 1; }
    deb=$(ls -t "$build"/*.deb | head -n 1)
    echo "package: $(basename "$deb")"
}

# check_package_fields DEB: prints its dependencies and checks the face it
# depends on and what it recommends.
check_package_fields() {
    local deb="$1" recommends depends
    depends=$(dpkg-deb --field "$deb" Depends)
    echo "$depends"
    # The Song face the forms are drawn for (their Latin letters and digits
    # are the programs' own face).
    case ", $depends," in
    *", fonts-arphic-uming,"* | *", fonts-arphic-uming ("*) ;;
    *) echo "the package does not depend on fonts-arphic-uming" && return 1 ;;
    esac
    # Chinese typing through fcitx5 needs its Qt 6 front end.
    recommends=$(dpkg-deb --field "$deb" Recommends)
    echo "recommends: $recommends"
    case ", $recommends," in
    *", fcitx5-frontend-qt6,"*) ;;
    *) echo "the package does not recommend fcitx5-frontend-qt6" && return 1 ;;
    esac
}

# menu_entries ROOT: the desktop entries the menu shows (not the link
# handler's), one a line.
menu_entries() {
    grep -L '^NoDisplay=true$' "$1"/usr/share/applications/*.desktop
}

# check_package_files ROOT: validates the desktop entries and metainfo files
# of the package unpacked in ROOT, looks for each program's icons and checks
# that one hidden entry claims the links, for a program the package has.
check_package_files() {
    local root="$1" status=0 desktop meta id size out handlers
    handlers=$(grep -l '^MimeType=x-scheme-handler/quenlor-calc;$' "$root"/usr/share/applications/*.desktop || true)
    if [ "$(printf '%s\n' "$handlers" | grep -c .)" -ne 1 ]; then
        echo "not one desktop entry claims quenlor-calc: links: $handlers"
        status=1
    elif ! grep -qx 'NoDisplay=true' "$handlers" ||
        ! grep -qx 'Exec=quenlor-calc-link -- %u' "$handlers" ||
        [ ! -x "$root/usr/bin/quenlor-calc-link" ]; then
        echo "$(basename "$handlers"): not a hidden entry starting usr/bin/quenlor-calc-link -- %u"
        status=1
    fi
    for desktop in "$root"/usr/share/applications/*.desktop; do
        # Warnings count as failures too.
        out=$(desktop-file-validate "$desktop" 2>&1) || status=1
        [ -z "$out" ] || { echo "$out"; status=1; }
    done
    for meta in "$root"/usr/share/metainfo/*.metainfo.xml; do
        appstreamcli validate --no-net --pedantic "$meta" >"$root/validate.log" 2>&1 || {
            cat "$root/validate.log"
            status=1
        }
        # Software centres show the release's version: it is the program's.
        grep -Eq '<release version="[0-9]+\.[0-9]+\.[0-9]+"' "$meta" || {
            echo "$(basename "$meta"): the release has no version"
            status=1
        }
    done
    rm -f "$root/validate.log"
    for desktop in $(menu_entries "$root"); do
        id=$(basename "$desktop" .desktop)
        for size in 16 24 32 48 64 128 256; do
            [ -f "$root/usr/share/icons/hicolor/${size}x$size/apps/$id.png" ] || {
                echo "$id: no ${size}px icon"
                status=1
            }
        done
    done
    return $status
}

# package_programs ROOT: the program of each menu entry in ROOT, one a line.
package_programs() {
    # shellcheck disable=SC2046
    sed -n 's/^Exec=//p' $(menu_entries "$1")
}
