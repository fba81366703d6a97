# Writes the content catalogue: {"bundles": {label: {"scene", "file", "size", "sha256"}}}, in the order given.
# ENTRIES is label:scene:file, separated by commas; FOLDER holds the files; OUTPUT is the catalogue.
set(json "{\n  \"bundles\": {")
set(separator "")
string(REPLACE "," ";" entries "${ENTRIES}")
foreach(entry IN LISTS entries)
    string(REPLACE ":" ";" parts "${entry}")
    list(GET parts 0 label)
    list(GET parts 1 scene)
    list(GET parts 2 file)
    file(SIZE ${FOLDER}/${file} size)
    file(SHA256 ${FOLDER}/${file} hash)
    string(APPEND json "${separator}\n    \"${label}\": {\"scene\": \"${scene}\", \"file\": \"${file}\", "
                       "\"size\": ${size}, \"sha256\": \"${hash}\"}")
    set(separator ",")
endforeach()
string(APPEND json "\n  }\n}\n")
file(WRITE ${OUTPUT}.part "${json}")
file(RENAME ${OUTPUT}.part ${OUTPUT})
