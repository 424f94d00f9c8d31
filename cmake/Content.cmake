# Where the built game looks for its content: next to the executable in the build tree,
# and under share/ once installed.
set(FOGBOUND_CONTENT_DIR ${CMAKE_BINARY_DIR}/content)
