#!/usr/bin/env bash
# Checks the line between the stand-in host and the plug-in:
#  1. nothing under host/ includes a plug-in header;
#  2. plug-in code under tagwise/ reaches the host only through its interfaces
#     and public helpers: it includes none of the stand-in's internal headers
#     below, names nothing in namespace host (the stand-in's internals and its
#     test and driver hooks), and never dynamic_casts (a plug-in asks an
#     object for an interface with QueryInterface / InterfacePtr).
# Prints one line per breach, naming the file and line, and fails if any.
set -uo pipefail
cd "$(dirname "$0")/.."

# Headers of the stand-in that are its own implementation, relative to host/.
internal_headers=(
  application/Host.h application/HostSetup.h application/ResourceFile.h
  base/StringTables.h
  commands/CommandProcessor.h commands/CommandChanges.h commands/UndoHistory.h commands/CommandJournal.h
  commands/CommandListener.h commands/CommandFaults.h
  document/DocumentCompare.h document/DocumentManager.h
  json/DocumentJson.h
  layout/LayoutBuilder.h layout/PersistUtils.h layout/StoryHooks.h
  links/ImageFileInfo.h
  object/Boss.h object/DataBase.h object/ObjectModel.h object/PersistentNames.h
  outside/TWAdminRecorder.h
  responders/DocumentSignals.h
  streams/BufferStream.h
  text/AttrResolver.h text/InlineGraphics.h text/StoryImpl.h text/TextAttrValue.h
  text/TextAttributes.h text/TextComposer.h text/TextStory.h text/TextStyles.h
)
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

# 1. The host includes no plug-in header.
mapfile -t plugin_headers < <(find tagwise -name '*.h' -printf '%f\n' | sort -u)
declare -A is_plugin_header=()
for h in "${plugin_headers[@]}"; do is_plugin_header[$h]=1; done
while IFS= read -r file; do
  dir=$(dirname "$file")
  while IFS=: read -r line inc; do
    [ -e "host/$inc" ] || [ -e "$dir/$inc" ] && continue
    base=${inc##*/}
    if [[ $inc == tagwise/* || -n ${is_plugin_header[$base]:-} ]]; then
      fail "$file:$line: the host includes the plug-in header \"$inc\""
    fi
  done < <(grep -noE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' "$file" | sed -E 's/^([0-9]+):.*"([^"]+)"/\1:\2/')
done < <(find host -type f \( -name '*.h' -o -name '*.cpp' \) | sort)

# 2. The plug-in uses no stand-in internals.
declare -A is_internal=()
for h in "${internal_headers[@]}"; do is_internal[$h]=1; done
while IFS= read -r file; do
  while IFS=: read -r line inc; do
    if [[ -n ${is_internal[$inc]:-} ]]; then
      fail "$file:$line: plug-in code includes the stand-in's internal header \"$inc\""
    fi
  done < <(grep -noE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' "$file" | sed -E 's/^([0-9]+):.*"([^"]+)"/\1:\2/')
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
done < <(find tagwise -type f \( -name '*.h' -o -name '*.cpp' \) | sort)

if [ $failures -ne 0 ]; then
  echo "check-boundaries: $failures breach(es) of the host/plug-in boundary" >&2
  exit 1
fi
echo "check-boundaries: the host and the plug-in keep to their sides"
