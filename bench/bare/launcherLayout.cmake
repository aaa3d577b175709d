# Writes OUT, a header with the launcher's client size and its buttons' geometry as the
# program lays them out, read from the lines kvarbit-windows wrote to IN, so that the bare
# window always matches the launcher: cmake -DIN=... -DOUT=... -P launcherLayout.cmake
file(STRINGS ${IN} lines ENCODING UTF-8)
set(buttons "")
foreach(line IN LISTS lines)
  string(REPLACE "\t" ";" fields "${line}")
  list(LENGTH fields count)
  if(count LESS 4)
    continue()
  endif()
  list(GET fields 2 button)
  list(GET fields 3 size)
  string(REPLACE " " ", " size "${size}")
  if(button STREQUAL "-")
    set(launcherSize "${size}")
  else()
    string(REPLACE " " ", " button "${button}")
    string(APPEND buttons "    {${button}},\n")
  endif()
endforeach()
file(WRITE ${OUT}.new "// Made at build time from kvarbit-windows: the launcher's client size and its buttons.
constexpr int launcherSize[] = {${launcherSize}};
constexpr int launcherButtons[][4] = {
${buttons}};
")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
