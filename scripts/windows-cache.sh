# The cache of the Windows Qt and GoogleTest (sourced by scripts/setup-windows
# and by its test). A build is filed under a key made of its flags and the
# cross compiler's version line, and records both in its folder, so that a
# later run finds it whatever name it was filed under.

# The key of a build: the flags, one a line, then the compiler's version line.
# cache_key COMPILER_LINE FLAG...
cache_key() {
    local compiler=$1
    shift
    printf '%s\n' "$@" "$compiler" | sha256sum | cut -c1-12
}

# What a build records of itself: the same lines its key is made of.
# build_info COMPILER_LINE FLAG...
build_info() {
    local compiler=$1
    shift
    printf '%s\n' "$@" "$compiler"
}

# The compiler's version as its libraries carry it ("GCC: (GNU) 12-posix"
# for the line "x86_64-w64-mingw32-g++-posix (GCC) 12-posix"): the last word.
compiler_ident() {
    local line=$1
    echo "${line##* }"
}

# Finds a finished build of these flags and this compiler that an earlier
# run filed under another key, and files it under PREFIX too (a link: a Qt
# keeps the folder it was built for). Prints one line saying what it found
# or why it builds anew. Returns 0 when PREFIX now holds a finished build.
# adopt_cache PREFIX LIBRARY COMPILER_LINE FLAG...
#   PREFIX   the folder the current key names (qt-6.4.2-<key>)
#   LIBRARY  a static library inside a build, relative to it, that shows
#            which compiler made it (lib/libQt6Core.a, lib/libgtest.a)
adopt_cache() {
    local prefix=$1 library=$2 compiler=$3
    shift 3
    local stem=${prefix%-*} info candidate earlier_key others=()
    info=$(build_info "$compiler" "$@")
    # The key that a run computed before the compiler was installed (an
    # empty version line): such a build was made by the compiler that the
    # same run installed, which its libraries still name.
    earlier_key=$(cache_key "" "$@")
    for candidate in "$stem"-*; do
        [ "$candidate" != "$prefix" ] && [ -d "$candidate" ] && [ ! -L "$candidate" ] || continue
        [ -f "$candidate/.complete" ] || continue
        if [ -f "$candidate/.build-info" ]; then
            if [ "$(cat "$candidate/.build-info")" = "$info" ]; then
                ln -sfn "$candidate" "$prefix"
                echo "Found $(basename "$prefix") as $(basename "$candidate"), built with the same flags and compiler."
                return 0
            fi
        elif [ "${candidate##*-}" = "$earlier_key" ] && [ -n "$compiler" ] &&
            strings -a "$candidate/$library" 2>/dev/null |
            grep -qF "GCC: (GNU) $(compiler_ident "$compiler")"; then
            printf '%s\n' "$info" >"$candidate/.build-info"
            ln -sfn "$candidate" "$prefix"
            echo "Found $(basename "$prefix") as $(basename "$candidate"), filed before the compiler was installed; built by this compiler, so kept."
            return 0
        fi
        others+=("$(basename "$candidate")")
    done
    if [ ${#others[@]} -gt 0 ]; then
        echo "Building $(basename "$prefix") anew: ${others[*]} was built with other flags or another compiler."
    fi
    return 1
}
