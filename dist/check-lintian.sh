#!/usr/bin/env bash
# Checks Debian packages with lintian: fails on any error or warning, and on
# any info not listed with its reason in lintian-infos beside this script.
#
# Usage: check-lintian.sh PACKAGE...
set -euo pipefail
allowed=$(sed -e 's/#.*//' "$(dirname "${BASH_SOURCE[0]}")/lintian-infos" | awk 'NF { print $1 }')
report=$(lintian --display-info --fail-on none --tag-display-limit 0 "$@")
fail=0
while read -r level package tag rest; do
    case $level in
        E: | W:) fail=1 ;;
        I:) grep -qxF -- "$tag" <<<"$allowed" && continue; fail=1 ;;
        *) continue ;;
    esac
    echo "lintian: $level $package $tag $rest"
done <<<"$report"
exit $fail
