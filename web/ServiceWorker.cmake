# Writes OUT/sw.js from TEMPLATE: the list of every file in OUT (the page is also kept as "./",
# the address it is opened by) and a build name made from those files' contents, so that a build
# that changes any file gets a cache of its own. Run with cmake -DOUT=... -DTEMPLATE=... -P.
cmake_minimum_required(VERSION 3.20)
file(GLOB_RECURSE files RELATIVE "${OUT}" "${OUT}/*")
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(digests "")
set(listed "\"./\"")
foreach(file IN LISTS files)
    file(SHA256 "${OUT}/${file}" digest)
    string(APPEND digests "${file} ${digest}\n")
    string(APPEND listed ", \"${file}\"")
endforeach()
string(SHA256 build "${digests}")
string(SUBSTRING "${build}" 0 16 STACKFALL_WEB_BUILD)
set(STACKFALL_WEB_FILES "${listed}")
configure_file("${TEMPLATE}" "${OUT}/sw.js" @ONLY)
