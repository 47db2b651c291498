# Builds the per-user Windows Installer package with wixl (Debian's msitools): stages the program,
# its readme and its data folders in WORK, lists the data files for the package with wixl-heat,
# builds OUTPUT for VERSION from WXS and sets with msibuild what wixl cannot express. Run with
# cmake -P; every variable below must be set.
foreach(required WIXL WIXL_HEAT MSIBUILD WXS UPGRADE_CODE EXE README DATA_ROOT ICON VERSION OUTPUT WORK)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "MakeMsi.cmake needs ${required}")
    endif()
endforeach()

set(stage ${WORK}/stage)
file(REMOVE_RECURSE ${stage})
file(MAKE_DIRECTORY ${stage})
file(COPY ${EXE} ${README} DESTINATION ${stage})
# The icon goes into the package's own table, not among the installed files.
file(COPY ${ICON} DESTINATION ${WORK})
foreach(folder icon sound language)
    file(COPY ${DATA_ROOT}/${folder} DESTINATION ${stage})
endforeach()

# Every file of the data folders, in a stable order, as one component each.
file(GLOB_RECURSE dataFiles RELATIVE ${stage} ${stage}/icon/* ${stage}/sound/* ${stage}/language/*)
list(SORT dataFiles)
string(REPLACE ";" "\n" fileList "${dataFiles}")
file(WRITE ${WORK}/data-files.txt "${fileList}\n")
execute_process(COMMAND ${WIXL_HEAT} --component-group DataFiles --var var.Stage --directory-ref INSTALLDIR --win64 -p ""
                INPUT_FILE ${WORK}/data-files.txt OUTPUT_FILE ${WORK}/DataFiles.wxs WORKING_DIRECTORY ${stage}
                RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "wixl-heat failed: ${errors}")
endif()

# Settings > Apps shows the size of what is installed, in kilobytes.
file(GLOB_RECURSE staged ${stage}/*)
set(bytes 0)
foreach(file ${staged})
    file(SIZE ${file} size)
    math(EXPR bytes "${bytes} + ${size}")
endforeach()
math(EXPR kilobytes "(${bytes} + 1023) / 1024")

# One product code per version, derived from the package family's upgrade code: a second package
# of the same version is the same product to Windows Installer, never a second one beside it.
string(UUID productCode NAMESPACE ${UPGRADE_CODE} NAME "Pailwick ${VERSION}" TYPE SHA1 UPPER)
get_filename_component(iconName ${ICON} NAME)
# wixl takes the sources' paths relative to the folder it runs in.
execute_process(COMMAND ${WIXL} -a x64 -D Win64=yes -D Version=${VERSION} -D "ProductCode={${productCode}}"
                        -D UpgradeCode=${UPGRADE_CODE} -D SizeKB=${kilobytes} -D Stage=stage
                        -D Icon=${iconName} -o ${OUTPUT} ${WXS} ${WORK}/DataFiles.wxs
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT EXISTS ${OUTPUT})
    message(FATAL_ERROR "wixl failed:\n${output}")
endif()

# The can started after the install must run in its own folder, as its shortcuts start it: its
# pictures, sound and languages are found from there. wixl has no custom action that names a
# working folder (type 34); the one it makes runs the file wherever the installer is (C:\ under Wine).
execute_process(COMMAND ${MSIBUILD} ${OUTPUT} -q
                        "UPDATE `CustomAction` SET `Type` = 226, `Source` = 'INSTALLDIR', `Target` = '\"[INSTALLDIR]Pailwick.exe\"' WHERE `Action` = 'StartCan'"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "msibuild failed:\n${output}")
endif()
