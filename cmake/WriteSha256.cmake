# cmake -DKX_FILE=PATH -P WriteSha256.cmake: writes PATH.sha256 beside the
# file, in sha256sum's format, with the file's name alone, so that
# sha256sum -c checks it from that folder.
file(SHA256 "${KX_FILE}" kx_sum)
get_filename_component(kx_name "${KX_FILE}" NAME)
file(WRITE "${KX_FILE}.sha256" "${kx_sum}  ${kx_name}\n")
