# Writes the list of what the installer installs, for its uninstaller (cmake -P, from
# cmake/WindowsPackage.cmake): a Delete for each file of the staged game folder and an RMDir for
# each of its folders, deepest first, so that the uninstaller removes what was installed and
# nothing else (not the player's saves, which lie elsewhere, nor what the player put there).
#
#   cmake -DSTAGE=DIR -DLIST=FILE.nsh -P WindowsInstallerFiles.cmake
cmake_minimum_required(VERSION 3.22)
file(GLOB_RECURSE files RELATIVE ${STAGE} LIST_DIRECTORIES false ${STAGE}/*)
file(GLOB_RECURSE folders RELATIVE ${STAGE} LIST_DIRECTORIES true ${STAGE}/*)
list(REMOVE_ITEM folders ${files})
list(SORT files)
list(SORT folders ORDER DESCENDING)
set(text "; Made by cmake/WindowsInstallerFiles.cmake from the staged game folder.\n")
foreach(file ${files})
  string(REPLACE "/" "\\" file "${file}")
  string(APPEND text "Delete \"$INSTDIR\\${file}\"\n")
endforeach()
foreach(folder ${folders})
  string(REPLACE "/" "\\" folder "${folder}")
  string(APPEND text "RMDir \"$INSTDIR\\${folder}\"\n")
endforeach()
file(WRITE ${LIST} "${text}")
