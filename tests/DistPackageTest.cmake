# The packages as a user receives them: the dist target's zip and installer package, the checksum
# beside each, the readme in the zip and the installer package's names.
# CTest runs it on the build machine with BUILD_DIR, VERSION and COMPANY set.

# Runs the command in the folder; failing, the test fails with the command's output.
function(run_in folder failure)
    execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${folder}
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${failure}:\n${output}")
    endif()
endfunction()

run_in(${BUILD_DIR} "the dist target failed" ${CMAKE_COMMAND} --build . --target dist)
set(dist ${BUILD_DIR}/dist)

# Beside each package one line in sha256sum's own format, which sha256sum then checks against it.
find_program(SHA256SUM sha256sum REQUIRED)
foreach(package Pailwick.zip Pailwick.msi)
    if(NOT EXISTS ${dist}/${package}.sha256)
        message(FATAL_ERROR "no ${package}.sha256 beside ${package}")
    endif()
    file(READ ${dist}/${package}.sha256 checksum)
    string(REPLACE "." "\\." pattern "${package}")
    if(NOT checksum MATCHES "^[0-9a-f][0-9a-f]*  ${pattern}\n$")
        message(FATAL_ERROR "not one line of sha256sum's format: '${checksum}'")
    endif()
    string(REGEX REPLACE " .*" "" hex "${checksum}")
    string(LENGTH "${hex}" hexLength)
    if(NOT hexLength EQUAL 64)
        message(FATAL_ERROR "a SHA-256 has 64 hex digits, not ${hexLength}")
    endif()
    run_in(${dist} "sha256sum does not verify ${package}" ${SHA256SUM} --check --strict ${package}.sha256)
endforeach()

# The installer package names the product, its version and its publisher as Settings > Apps shows
# them, and installs per user: no ALLUSERS, which would ask for a machine-wide install.
find_program(MSIINFO msiinfo REQUIRED)
execute_process(COMMAND ${MSIINFO} export ${dist}/Pailwick.msi Property RESULT_VARIABLE result OUTPUT_VARIABLE properties
                ERROR_VARIABLE properties)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "msiinfo cannot read Pailwick.msi:\n${properties}")
endif()
foreach(expected "ProductName\tPailwick\n" "ProductVersion\t${VERSION}\n" "Manufacturer\t${COMPANY}\n"
        "ARPPRODUCTICON\tPailwick.ico\n")
    string(FIND "${properties}" "${expected}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "Pailwick.msi lacks the property '${expected}':\n${properties}")
    endif()
endforeach()
if(properties MATCHES "\nALLUSERS\t")
    message(FATAL_ERROR "Pailwick.msi sets ALLUSERS, a machine-wide install")
endif()

# The readme stands beside Pailwick.exe once the zip is unpacked.
set(unpacked ${BUILD_DIR}/tests/dist-package)
file(REMOVE_RECURSE ${unpacked})
file(MAKE_DIRECTORY ${unpacked})
run_in(${unpacked} "the zip does not unpack" ${CMAKE_COMMAND} -E tar xf ${dist}/Pailwick.zip)
foreach(packed Pailwick.exe readme.txt)
    if(NOT EXISTS ${unpacked}/Pailwick/${packed})
        message(FATAL_ERROR "no Pailwick/${packed} in the zip")
    endif()
endforeach()

# Notepad before Windows 10 shows a bare LF as no line end at all. The bytes are read in hex, since
# file(READ) drops the CR of a CRLF.
file(READ ${unpacked}/Pailwick/readme.txt bytes HEX)
string(REGEX REPLACE "(..)" "\\1 " bytes "${bytes}")
string(REGEX MATCHALL "0d 0a " lineEnds "${bytes}")
list(LENGTH lineEnds lineCount)
string(REPLACE "0d 0a " "" withoutLineEnds "${bytes}")
if(lineCount LESS 10 OR withoutLineEnds MATCHES "(^| )0[ad] " OR NOT bytes MATCHES "0d 0a $")
    message(FATAL_ERROR "readme.txt has ${lineCount} CRLF line ends and must end every line with CRLF alone")
endif()

file(READ ${unpacked}/Pailwick/readme.txt readme)
if(NOT readme MATCHES "^Pailwick ([0-9.]+)\n" OR NOT CMAKE_MATCH_1 STREQUAL VERSION)
    message(FATAL_ERROR "readme.txt's first line names version '${CMAKE_MATCH_1}', the build is ${VERSION}")
endif()
string(FIND "${readme}" "HKEY_CURRENT_USER\\Software\\${COMPANY}\\Pailwick" settingsKey)
if(settingsKey EQUAL -1)
    message(FATAL_ERROR "readme.txt does not name the settings key under the company '${COMPANY}'")
endif()
