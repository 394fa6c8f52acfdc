#!/usr/bin/env bash
# Checks what the compiler cannot see of the lines between the stand-in host,
# the plug-ins and their public folders. Plug-in code (tagwise/, outside/,
# and the load glue in host/glue/ that every plug-in image links) has only
# host/public/ of the host on its include path, and code that reaches
# Tagwise from outside only tagwise/public/ of Tagwise, so an include across
# either line fails to compile; this script checks the rest:
#  1. nothing under host/ includes a plug-in header (of Tagwise or of another maker);
#  2. each public folder includes only its own headers and those of the
#     public folders below it (host/public/ none; another maker's
#     outside/<maker>/public/ host/public/; tagwise/public/ the other makers'
#     public folders and host/public/), so what other code may use never
#     pulls in an internal;
#  3. plug-in code names nothing in namespace host (the stand-in's internals
#     and its test and driver hooks) and never dynamic_casts (a plug-in asks
#     an object for an interface with QueryInterface / InterfacePtr);
#  4. inside Tagwise every include points down: core/ includes nothing of
#     labelling/, panel/ or dialogs/, and labelling/ nothing of panel/ or
#     dialogs/;
#  5. plug-in code never includes through "..": a quoted include is looked up
#     beside the including file first, which no include path can take away
#     (and a ".." climbs out of any folder on the path), so
#     "../../host/object/ObjectFaults.h" would reach past host/public/.
# Prints one line per breach, naming the file and line, and fails if any.
# Checks the project it belongs to, or the tree given as its argument.
set -uo pipefail
cd "${1:-$(dirname "$0")/..}" || exit 2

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

# The quoted includes of a file, one "line:path" each.
includes_of() {
  grep -noE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' "$1" | sed -E 's/^([0-9]+):.*"([^"]+)"/\1:\2/'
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
  done < <(includes_of "$file")
done < <(find host -type f \( -name '*.h' -o -name '*.cpp' \) | sort)

# 2. What other code may include pulls in nothing but what stands below it.
check_public_folder() {
  local folder=$1
  shift
  local below=("$@") file line inc ok b
  while IFS= read -r file; do
    while IFS=: read -r line inc; do
      ok=0
      for b in "$folder" "${below[@]}"; do [ -e "$b/$inc" ] && ok=1; done
      [ $ok -eq 1 ] && continue
      if [ ${#below[@]} -eq 0 ]; then
        fail "$file:$line: the public header includes \"$inc\", which is not in $folder"
      else
        fail "$file:$line: the public header includes \"$inc\", which is in none of $folder ${below[*]}"
      fi
    done < <(includes_of "$file")
  done < <(find "$folder" -type f -name '*.h' | sort)
}
mapfile -t maker_public < <(find outside -mindepth 2 -maxdepth 2 -type d -name public 2>/dev/null | sort)
check_public_folder host/public
for folder in "${maker_public[@]}"; do check_public_folder "$folder" host/public; done
[ -d tagwise/public ] && check_public_folder tagwise/public "${maker_public[@]}" host/public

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

# 4. Inside Tagwise no include points back up. An include is looked up
# beside the file, then on the plug-in's include path (tagwise/ itself, its
# public/, core/ and labelling/ folders); the folder that holds it is the
# area it comes from.
declare -A tagwise_rank=([public]=0 [core]=1 [labelling]=2 [panel]=3 [dialogs]=3)
while IFS= read -r file; do
  area=${file#tagwise/}
  area=${area%%/*}
  [ -n "${tagwise_rank[$area]:-}" ] || continue
  [ "$area" = public ] && continue
  dir=$(dirname "$file")
  while IFS=: read -r line inc; do
    found=
    for candidate in "$dir/$inc" "tagwise/$inc" "tagwise/public/$inc" "tagwise/core/$inc" "tagwise/labelling/$inc"; do
      if [ -e "$candidate" ]; then found=$candidate; break; fi
    done
    [[ $found == tagwise/* ]] || continue
    from=${found#tagwise/}
    from=${from%%/*}
    [ -n "${tagwise_rank[$from]:-}" ] || continue
    if [ "${tagwise_rank[$from]}" -gt "${tagwise_rank[$area]}" ]; then
      fail "$file:$line: $area/ includes \"$inc\" of $from/, which stands above it"
    fi
  done < <(includes_of "$file")
done < <(find tagwise -type f \( -name '*.h' -o -name '*.cpp' \) | sort)

# 5. Plug-in code includes nothing through "..".
while IFS= read -r file; do
  while IFS=: read -r line inc; do
    fail "$file:$line: plug-in code includes \"$inc\" through \"..\"; name it from the include path"
  done < <(grep -noE '^[[:space:]]*#[[:space:]]*include[[:space:]]*("[^"]+"|<[^>]+>)' "$file" |
             sed -E 's/^([0-9]+):.*["<]([^">]+)[">]$/\1:\2/' | grep -E '^[0-9]+:(.*/)?\.\.(/|$)')
done < <(find tagwise outside host/glue -type f \( -name '*.h' -o -name '*.cpp' \) 2>/dev/null | sort)

if [ $failures -ne 0 ]; then
  echo "check-boundaries: $failures breach(es) of the lines between the host, the plug-ins and their public folders" >&2
  exit 1
fi
echo "check-boundaries: the host, the plug-ins and their public folders keep to their sides"
