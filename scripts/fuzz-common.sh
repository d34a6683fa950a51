# Shared by scripts/fuzz.sh and scripts/fuzz-campaign.sh (sourced, not run).

# One line per corpus of tests/fuzz/corpus/: corpus, target (tests/fuzz/fuzz_<target>.cpp),
# largest input in bytes.
fuzz_runs="einstellungen       einstellungen 8192
ergebnisliste       ergebnisliste 12288
ergebnisliste_v0601 ergebnisliste 49152
stamm_dbf           stamm_dbf     4096
stamm_dat           stamm_dat     4096
stamm_csv           stamm_csv     4096
stamm_dos           stamm_dos     4096
jahreswertung       jahreswertung 49152
disag               disag         4096
rika                rika          4096
sam                 sam           4096"

# fuzz_build <folder> <sanitizers>: configures (when new, or made with other sanitizers)
# and builds the fuzz targets with clang; <sanitizers> is what -fsanitize gets besides
# libFuzzer's coverage.
fuzz_build() {
  local build="$1" sanitizers="$2"
  if [ ! -f "$build/build.ninja" ] ||
    ! grep -qx "QUENDO_FUZZ_SANITIZERS:STRING=$sanitizers" "$build/CMakeCache.txt"; then
    local launcher=()
    command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" -DQUENDO_FUZZ=ON \
      -DQUENDO_FUZZ_SANITIZERS="$sanitizers" "${launcher[@]}" >/dev/null
  fi
  cmake --build "$build" --target fuzz --parallel "$(nproc)"
}
