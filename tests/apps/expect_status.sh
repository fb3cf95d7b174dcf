#!/bin/sh
# expect_status.sh STATUS REGEX COMMAND [ARGS...]: runs the command and passes when it exits with
# STATUS and what it printed (standard output and error together) matches the extended REGEX.
want=$1 pattern=$2
shift 2
out=$("$@" 2>&1)
got=$?
printf '%s\n' "$out"
if [ "$got" -ne "$want" ]; then
    echo "exit status $got, expected $want" >&2
    exit 1
fi
if ! printf '%s\n' "$out" | grep -Eq -- "$pattern"; then
    echo "the output does not match \"$pattern\"" >&2
    exit 1
fi
