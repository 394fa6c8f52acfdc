#!/usr/bin/env bash
# Checks what the compiler cannot see of the line between the stand-in host
# and the plug-ins. Plug-in code (tagwise/, outside/, and the load glue in
# host/glue/ that every plug-in image links) has only host/public/ on its
# include path, so an include of a stand-in internal fails to compile; this
# script checks the rest:
#  1. nothing under host/ includes a plug-in header (of Tagwise or of another maker);
#  2. host/public/ includes only its own headers, so what a plug-in may use
#     never pulls in an internal;
#  3. plug-in code names nothing in namespace host (the stand-in's internals
#     and its test and driver hooks) and never dynamic_casts (a plug-in asks
#     an object for an interface with QueryInterface / InterfacePtr).
# Prints one line per breach, naming the file and line, and fails if any.
set -uo pipefail
cd "$(dirname "$0")/.."

# Names in namespace host that the host publishes as services for plug-ins
# (none yet). Written as the qualified name, e.g. host::SomeService.
allowed_host_names=()

failures=0
fail() {
  echo "check-boundaries: $1" >&2
  failures=$((failures + 1))
}

# The source with comments and string literals blanked, line numbers kept.
code_of() {
  perl -0777 -pe 's{//[^\n]*}{}g; s{/\*.*?\*/}{ my $c = $&; $c =~ s/[^\n]//g; $c }gse; s{"(?:\\.|[^"\\\n])*"}{""}g' "$1"
}

# 1. The host includes no plug-in header (Tagwise's or another maker's).
mapfile -t plugin_headers < <(find tagwise outside -name '*.h' -printf '%f\n' | sort -u)
declare -A is_plugin_header=()
for h in "${plugin_headers[@]}"; do is_plugin_header[$h]=1; done
while IFS= read -r file; do
  dir=$(dirname "$file")
  while IFS=: read -r line inc; do
    [ -e "host/public/$inc" ] || [ -e "host/$inc" ] || [ -e "$dir/$inc" ] && continue
    base=${inc##*/}
    if [[ $inc == tagwise/* || -n ${is_plugin_header[$base]:-} ]]; then
      fail "$file:$line: the host includes the plug-in header \"$inc\""
    fi
  done < <(grep -noE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' "$file" | sed -E 's/^([0-9]+):.*"([^"]+)"/\1:\2/')
done < <(find host -type f \( -name '*.h' -o -name '*.cpp' \) | sort)

# 2. What a plug-in may include pulls in nothing else of the host.
while IFS= read -r file; do
  while IFS=: read -r line inc; do
    [ -e "host/public/$inc" ] && continue
    fail "$file:$line: the public header includes \"$inc\", which is not in host/public"
  done < <(grep -noE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' "$file" | sed -E 's/^([0-9]+):.*"([^"]+)"/\1:\2/')
done < <(find host/public -type f -name '*.h' | sort)

# 3. Plug-in code names no stand-in internals.
while IFS= read -r file; do
  code=$(code_of "$file")
  while IFS=: read -r line name; do
    allowed=0
    for a in "${allowed_host_names[@]}"; do [ "$name" = "$a" ] && allowed=1; done
    [ $allowed -eq 1 ] || fail "$file:$line: plug-in code uses the stand-in's internal \"$name\""
  done < <(grep -noE '(^|[^A-Za-z0-9_])host::[A-Za-z_][A-Za-z0-9_]*' <<<"$code" | sed -E 's/^([0-9]+):.*(host::[A-Za-z0-9_]+)$/\1:\2/')
  while IFS=: read -r line _; do
    fail "$file:$line: plug-in code opens namespace host"
  done < <(grep -noE '(using[[:space:]]+namespace|namespace)[[:space:]]+host([^A-Za-z0-9_]|$)' <<<"$code")
  while IFS=: read -r line _; do
    fail "$file:$line: plug-in code uses dynamic_cast; ask the object for the interface instead"
  done < <(grep -noE 'dynamic_cast[[:space:]]*<' <<<"$code")
done < <(find tagwise outside host/glue -type f \( -name '*.h' -o -name '*.cpp' \) | sort)

if [ $failures -ne 0 ]; then
  echo "check-boundaries: $failures breach(es) of the host/plug-in boundary" >&2
  exit 1
fi
echo "check-boundaries: the host and the plug-in keep to their sides"
