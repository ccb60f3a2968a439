# What makes the page installable and playable offline, in PAGE_DIR beside the page: the web app
# manifest, its icons (painted by stackfall_icons, built for node here), and the service worker
# with the list of every file of the build (ServiceWorker.cmake, run after everything else).
set(OFFLINE_DIR ${CMAKE_CURRENT_LIST_DIR})

add_executable(stackfall_web_icons ${PROJECT_SOURCE_DIR}/tools/icons/main.cpp)
target_link_libraries(stackfall_web_icons PRIVATE stackfall_game stackfall_warnings)
# Node's own file system, so that the icons land where the build wants them.
target_link_options(stackfall_web_icons PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
    -sWASM_ASYNC_COMPILATION=0 -sALLOW_MEMORY_GROWTH=1)
set(WEB_ICONS)
foreach(size 192 512)
    list(APPEND WEB_ICONS ${PAGE_DIR}/icon-${size}.png ${PAGE_DIR}/icon-maskable-${size}.png)
endforeach()
add_custom_command(OUTPUT ${WEB_ICONS}
    COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:stackfall_web_icons> --web ${PAGE_DIR}
    DEPENDS stackfall_web_icons
    COMMENT "Painting the page's icons")
add_custom_command(OUTPUT ${PAGE_DIR}/manifest.webmanifest
    COMMAND ${CMAKE_COMMAND} -E copy ${OFFLINE_DIR}/manifest.webmanifest ${PAGE_DIR}/
    DEPENDS ${OFFLINE_DIR}/manifest.webmanifest)
add_custom_target(web_install_files ALL DEPENDS ${WEB_ICONS} ${PAGE_DIR}/manifest.webmanifest)

# Always run: it reads whatever the build left in PAGE_DIR.
add_custom_target(web_service_worker ALL
    COMMAND ${CMAKE_COMMAND} -DOUT=${PAGE_DIR} -DTEMPLATE=${OFFLINE_DIR}/sw.js.in
            -P ${OFFLINE_DIR}/ServiceWorker.cmake
    COMMENT "Listing the page's files for its service worker")
add_dependencies(web_service_worker stackfall web_page web_install_files)
