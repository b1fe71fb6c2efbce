# Reading a manual page as man shows it, for the tests of the programs' pages.
# shellcheck shell=bash

# What troff and man warn about in page $1, as lintian checks it; nothing for a clean page.
manual_warnings() {
    # shellcheck disable=SC2069 # the warnings come on standard error; the page itself is dropped
    LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$1" 2>&1 >/dev/null
}

# Page $1 as plain text, one line per paragraph: wide enough that nothing is broken or hyphenated.
manual_text() {
    LC_ALL=C.UTF-8 MANWIDTH=10000 man -E UTF-8 -l "$1" 2>/dev/null | col -bx
}
