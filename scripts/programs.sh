# Sourced by the scripts: reads programs.list, the one list of the
# programs, into the arrays `programs` (names) and `program_folders`.
programs=() program_folders=()
while read -r _name _folder _; do
    case "$_name" in '' | '#'*) continue ;; esac
    programs+=("$_name")
    program_folders+=("$_folder")
done <"$(dirname "${BASH_SOURCE[0]}")/../programs.list"
unset _name _folder
