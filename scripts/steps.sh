# Shared by the scripts: `root` is the checkout, and `step` runs one quiet step.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# step WHAT LOG COMMAND...: prints one line, sends the command's output to LOG, and on failure shows
# the end of LOG and stops.
step() {
  local what=$1 log=$2
  shift 2
  echo "$what (log: ${log#"$root"/})"
  mkdir -p "$(dirname "$log")"
  if ! "$@" >"$log" 2>&1; then
    echo "failed: $what; the end of $log:" >&2
    tail -n 40 "$log" >&2
    exit 1
  fi
}
