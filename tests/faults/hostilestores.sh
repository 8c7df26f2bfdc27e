# shellcheck shell=bash
# Hostile per-user store files for the fault runs; sourced. Every file is
# made the same way on every run (perl's generator with a fixed seed).
#
# hostile_store_names: the cases, one a line.
# make_hostile_store NAME PATH: writes the case's store at PATH (the store
#   file's path; a case may put something other than a file there).
# hostile_store_writable NAME: whether the program can write that store.
# hostile_store_check NAME PATH ORIGINAL: after a choice, checks what the
#   case promises beyond the choice (prints what is wrong; fails then).
# hostile_store_problem NAME PATH: the line the status line shows, after a
#   choice, for the case's trouble with the store; nothing when it has none.
# release_hostile_store NAME PATH: undoes what would keep the case's files
#   from being removed.

hostile_store_names() {
    cat <<'NAMES'
empty-file
binary-junk
junk-in-values
truncated-header
truncated-quote
megabyte-values
non-utf8
rates-1e999
rates-minus-zero
rates-nan-inf
empty-values
hundred-thousand-chars
dp-garbage
dollarbase-garbage
qt-variant-garbage
many-keys
store-is-a-folder
store-is-a-fifo
store-is-a-link-to-a-fifo
lock-is-a-folder
lock-is-a-fifo
stale-lock
stale-lock-with-rmlock-folder
read-only-folder
stray-quote
NAMES
}

hostile_store_writable() {
    case $1 in
    store-is-a-folder | store-is-a-fifo | store-is-a-link-to-a-fifo | lock-is-a-folder | \
    lock-is-a-fifo | stale-lock-with-rmlock-folder | read-only-folder) return 1 ;;
    esac
}

# A lock file left by a process that is gone (no process has that number).
hostile_stale_lock() { printf '999999999\nmovrant\n%s\n' "$(hostname)" >"$1"; }

hostile_store_check() {
    local name=$1 path=$2 original=$3
    case $name in
    store-is-a-fifo)
        [ -p "$path" ] || { echo "the FIFO was replaced"; return 1; } ;;
    store-is-a-link-to-a-fifo)
        [ -L "$path" ] && [ -p "$path" ] || { echo "the link to the FIFO was replaced"; return 1; } ;;
    lock-is-a-folder | lock-is-a-fifo | stale-lock-with-rmlock-folder | read-only-folder)
        cmp -s "$path" "$original" || { echo "the store was written"; return 1; } ;;
    stale-lock)
        [ ! -e "$path.lock" ] || { echo "the stale lock is still there"; return 1; } ;;
    stray-quote)
        cmp -s "$path.damaged" "$original" || { echo "no copy of the damaged store"; return 1; } ;;
    esac
    return 0
}

hostile_store_problem() {
    local name=$1 path=$2
    case $name in
    store-is-a-folder) echo "Settings can't be read: $path is a directory" ;;
    store-is-a-fifo | store-is-a-link-to-a-fifo) echo "Settings can't be read: $path is a FIFO" ;;
    lock-is-a-folder) echo "Settings can't be read: $path.lock is a directory" ;;
    lock-is-a-fifo) echo "Settings can't be read: $path.lock is a FIFO" ;;
    stale-lock-with-rmlock-folder) echo "Settings can't be read: $path.lock.rmlock is a directory" ;;
    read-only-folder) echo "Settings can't be saved: folder $(dirname "$path") is not writable" ;;
    # Qt reads these with a format error or fewer keys than key lines.
    binary-junk | junk-in-values | truncated-header | non-utf8 | stray-quote)
        echo "Damaged settings file copied to $path.damaged" ;;
    esac
}

release_hostile_store() {
    [ "$1" = read-only-folder ] && chattr -i "$(dirname "$2")" 2>/dev/null
    return 0
}

# A complete store as the program writes it: every key with some text.
hostile_full_store() {
    local rate=$1 slot
    printf '[DP]\nDP="###,##0.00"\n\n[Startup]\nUSDollarBase=False\n\n[Values]\n'
    for slot in $(seq 0 22); do printf 'Text3(%d)=%s\n' "$slot" "$rate"; done
    for slot in $(seq 0 21) 23; do printf 'Text6(%d)=%s\n' "$slot" "$rate"; done
}

# perl_bytes SEED COUNT: COUNT bytes of junk, all 256 values.
perl_bytes() { perl -e 'srand($ARGV[0]); print map { chr(int(rand(256))) } 1 .. $ARGV[1]' "$1" "$2"; }

make_hostile_store() {
    local name=$1 path=$2
    mkdir -p "$(dirname "$path")"
    case $name in
    empty-file)
        : >"$path" ;;
    binary-junk)
        perl_bytes 7 65536 >"$path" ;;
    junk-in-values)
        { printf '[DP]\nDP='; perl_bytes 11 3000
          printf '\n[Startup]\nUSDollarBase='; perl_bytes 12 3000
          printf '\n[Values]\nText3(0)='; perl_bytes 13 3000
          printf '\nText6(5)='; perl_bytes 14 3000; printf '\n'; } >"$path" ;;
    truncated-header)
        # A whole store cut in the middle of a section header.
        hostile_full_store 1.95583 >"$path"
        truncate -s 56 "$path" ;;
    truncated-quote)
        # Cut inside a quoted value, and an escape cut short.
        { hostile_full_store 13.7603 | head -n 20
          printf 'Text3(12)="40.33\\'; } >"$path" ;;
    megabyte-values)
        perl -e 'print "[DP]\nDP=", "#" x 1048576, "\n[Startup]\nUSDollarBase=",
                       "1" x 1048576, "\n[Values]\nText3(0)=", "9" x 1048576,
                       "\nText6(0)=0.", "0" x 1048576, "\n"' >"$path" ;;
    non-utf8)
        # Latin-1 letters, an overlong "/", a lone surrogate, a stray BOM,
        # invalid bytes in section and key names.
        printf '\xef\xbb\xbf[DP]\nDP=###,##0.0\xe9\n[Startup]\nUSDollarBase=Tru\xff\xfee\n[Values]\nText3(0)=1.9\xc0\xaf5583\nText3(1)=\xed\xa0\x80\nText6(2)=\xff\n[\xff\xfe]\n\xc3(=\xe9\n' >"$path" ;;
    rates-1e999)
        hostile_full_store 1e999 | sed 's/^USDollarBase=.*/USDollarBase=1e999/' >"$path" ;;
    rates-minus-zero)
        hostile_full_store -0 | sed 's/^USDollarBase=.*/USDollarBase=-0/' >"$path" ;;
    rates-nan-inf)
        { hostile_full_store NaN | sed 's/^USDollarBase=.*/USDollarBase=NaN/'
          printf '[Values]\nText3(1)=inf\nText3(2)=-inf\nText3(3)=Infinity\nText3(4)=1e-999\n'; } >"$path" ;;
    empty-values)
        hostile_full_store "" | sed -e 's/^DP=.*/DP=/' -e 's/^USDollarBase=.*/USDollarBase=/' >"$path" ;;
    hundred-thousand-chars)
        perl -e 'my $d = "9" x 100000; my $f = "0." . ("0" x 99998) . "1";
                 my $g = "1" . (",000" x 24999);
                 print "[DP]\nDP=", "0" x 100000, "\n[Startup]\nUSDollarBase=", $d, "\n[Values]\n";
                 for my $s (0 .. 22) { print "Text3($s)=", ($s % 3 == 0 ? $d : $s % 3 == 1 ? $f : $g), "\n" }
                 for my $s (0 .. 21, 23) { print "Text6($s)=", $f, "\n" }' >"$path" ;;
    dp-garbage)
        printf '[DP]\nDP=%%n%%s%%x%%d\nDP=@Invalid()\n[DP]\nDP=###,##0.000000000000000000000000000000000000000\n' >"$path"
        printf '[Values]\nText3(0)=###,##0.00\n' >>"$path" ;;
    dollarbase-garbage)
        printf '[Startup]\nUSDollarBase=@Rect(1 2 3 4)\n[Startup]\nUSDollarBase=@ByteArray(\\0\\0)\nUSDollarBase="  True  "\nUSDollarBase=yes, no, True\n' >"$path" ;;
    qt-variant-garbage)
        # QSettings' own typed forms with contents that do not decode: an
        # unknown type, a byte array that claims 4 GB, a cut-short list.
        printf '[DP]\nDP=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x5QFoo\\0\\xff\\xff)\n[Startup]\nUSDollarBase=@Variant(\\0\\0\\0\\f\\xff\\xff\\xff\\xf0\\x1)\n[Values]\nText3(0)=@Variant(\\0\\0\\0\\t\\0\\0\\0\\xff)\nText3(1)=@Size(1e999 NaN)\nText6(0)=@Point(\n' >"$path" ;;
    many-keys)
        perl -e 'for my $s (0 .. 1999) { print "[Section$s]\n"; print "Key$_=$_\n" for 0 .. 49 }
                 print "[Values]\n"; print "Text3(0)=$_\n" for 0 .. 9999' >"$path" ;;
    store-is-a-folder)
        mkdir -p "$path/inside" ;;
    store-is-a-fifo)
        mkfifo "$path" ;;
    store-is-a-link-to-a-fifo)
        mkfifo "$path.fifo" && ln -s "$path.fifo" "$path" ;;
    lock-is-a-folder)
        hostile_full_store 1.95583 >"$path" && mkdir "$path.lock" ;;
    lock-is-a-fifo)
        hostile_full_store 1.95583 >"$path" && mkfifo "$path.lock" ;;
    stale-lock)
        hostile_full_store 1.95583 >"$path" && hostile_stale_lock "$path.lock" ;;
    stale-lock-with-rmlock-folder)
        hostile_full_store 1.95583 >"$path" && hostile_stale_lock "$path.lock" && mkdir "$path.lock.rmlock" ;;
    read-only-folder)
        # The store file can be written, its folder cannot. Root ignores
        # permissions but not the immutable attribute.
        hostile_full_store 1.95583 >"$path"
        if [ "$(id -u)" = 0 ]; then
            chattr +i "$(dirname "$path")"
        else
            chmod a-w "$(dirname "$path")"
        fi ;;
    stray-quote)
        # A hand edit left one double quote open: Qt's reader takes the
        # rest of the file into that value.
        hostile_full_store 1.95583 | sed 's/^Text3(5)=.*/Text3(5)="1.95583/' >"$path" ;;
    *)
        echo "no such hostile store: $name" >&2
        return 1 ;;
    esac
}
