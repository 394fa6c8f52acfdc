#!/usr/bin/env bash
# The boundary check on a small tree of its own: the tree passes as made, and
# each breach planted in it, alone, fails the check with a line that names
# the file and line of the breach and what is wrong.
# Usage: check_boundaries_cases.sh CHECK-SCRIPT WORK-FOLDER
set -uo pipefail
check=$1
work=$2

# A tree laid out as the project is, each folder with one file.
make_tree() {
  rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 2
  mkdir -p host/public/object host/object host/glue tagwise/public tagwise/core tagwise/labelling \
           outside/switch/public
  echo '#pragma once' >host/public/object/IPMUnknown.h
  echo '#pragma once' >host/object/ObjectFaults.h
  printf '#include "object/IPMUnknown.h"\n' >host/glue/Glue.cpp
  printf '#pragma once\n#include "object/IPMUnknown.h"\n' >outside/switch/public/ISwitch.h
  printf '#include "ISwitch.h"\n#include "ITWTGThing.h"\n' >outside/switch/Switch.cpp
  printf '#pragma once\n#include "object/IPMUnknown.h"\n#include "ISwitch.h"\n' >tagwise/public/ITWTGThing.h
  printf '#pragma once\n#include "ITWTGThing.h"\n' >tagwise/core/TWTGCoreThing.h
  printf '#include "TWTGCoreThing.h"\n' >tagwise/core/TWTGCoreThing.cpp
  printf '#pragma once\n#include "TWTGCoreThing.h"\n' >tagwise/labelling/TWTGRun.h
  printf '#include "TWTGRun.h"\n#include "core/TWTGCoreThing.h"\n' >tagwise/labelling/TWTGRun.cpp
}

failures=0
make_tree
if ! out=$("$check" "$work" 2>&1); then
  echo "the tree as made fails the check:"$'\n'"$out"
  failures=$((failures + 1))
fi

# file | line planted at its end | what the check says of it (after "file:line: ")
cases=(
  'tagwise/core/TWTGCoreThing.cpp|#include "../../host/object/ObjectFaults.h"|plug-in code includes "../../host/object/ObjectFaults.h" through ".."; name it from the include path'
  'outside/switch/Switch.cpp|#include "../../host/object/ObjectFaults.h"|plug-in code includes "../../host/object/ObjectFaults.h" through ".."; name it from the include path'
  'host/glue/Glue.cpp|#include "../object/ObjectFaults.h"|plug-in code includes "../object/ObjectFaults.h" through ".."; name it from the include path'
  'tagwise/labelling/TWTGRun.cpp|  #  include <object/../../object/ObjectFaults.h>|plug-in code includes "object/../../object/ObjectFaults.h" through ".."; name it from the include path'
  'tagwise/core/TWTGCoreThing.cpp|#include "labelling/TWTGRun.h"|core/ includes "labelling/TWTGRun.h" of labelling/, which stands above it'
  'tagwise/public/ITWTGThing.h|#include "TWTGCoreThing.h"|the public header includes "TWTGCoreThing.h", which is in none of tagwise/public outside/switch/public host/public'
  'outside/switch/public/ISwitch.h|#include "ITWTGThing.h"|the public header includes "ITWTGThing.h", which is in none of outside/switch/public host/public'
  'host/public/object/IPMUnknown.h|#include "object/ObjectFaults.h"|the public header includes "object/ObjectFaults.h", which is not in host/public'
)
for entry in "${cases[@]}"; do
  IFS='|' read -r file planted said <<<"$entry"
  make_tree
  echo "$planted" >>"$file"
  line=$(wc -l <"$file")
  out=$("$check" "$work" 2>&1)
  rc=$?
  expected="check-boundaries: $file:$line: $said"
  if [ $rc -eq 0 ] || ! grep -qxF "$expected" <<<"$out"; then
    echo "planted in $file: $planted"$'\n'"  expected: $expected"$'\n'"  got (exit $rc):"$'\n'"$out"
    failures=$((failures + 1))
  fi
done
rm -rf "$work"
[ $failures -eq 0 ] && echo "the check passes the tree and refuses each of ${#cases[@]} breaches"
exit $((failures != 0))
