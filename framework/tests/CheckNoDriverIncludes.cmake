cmake_minimum_required(VERSION 3.20)
# Fails when a unit of the framework (FOLDER/*.cpp, *.h) includes a header of
# the driver (platform/db/sqlite/), or the framework links the driver itself
# (LIBS, its link libraries joined by commas): it reaches the driver only
# through the data layer (platform/db).
#   cmake -DFOLDER=<framework> -DLIBS=<a,b,...> -P CheckNoDriverIncludes.cmake
file(GLOB units ${FOLDER}/*.cpp ${FOLDER}/*.h)
if(NOT units)
  message(FATAL_ERROR "no framework units in ${FOLDER}")
endif()
set(found "")
foreach(unit IN LISTS units)
  file(STRINGS ${unit} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]platform/db/sqlite/")
  foreach(line IN LISTS includes)
    string(STRIP "${line}" line)
    list(APPEND found "${unit}: ${line}")
  endforeach()
endforeach()
string(REPLACE "," ";" libs "${LIBS}")
if("db_sqlite" IN_LIST libs)
  list(APPEND found "the framework links db_sqlite itself (${LIBS})")
endif()
if(found)
  list(JOIN found "\n" text)
  message(FATAL_ERROR "the framework reaches the driver:\n${text}")
endif()
message(STATUS "the framework reaches the driver only through the data layer")
