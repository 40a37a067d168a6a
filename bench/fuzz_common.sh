# Sourced by the fuzz_*.sh scripts: sets cxx to a clang++ that can build libFuzzer targets, installing
# clang and its fuzzer runtime (libclang-rt-NN-dev on Debian) when they are missing.
cxx=$(command -v clang++-14 || command -v clang++ || true)
if [[ -z $cxx ]]; then
  echo "fuzz: installing clang" >&2
  apt-get install -y -qq clang >/dev/null
  cxx=$(command -v clang++-14 || command -v clang++)
fi
version=$("$cxx" --version | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -1)
if ! "$cxx" -fsanitize=fuzzer -x c++ - -o /dev/null <<<'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' 2>/dev/null; then
  echo "fuzz: installing libclang-rt-$version-dev" >&2
  apt-get install -y -qq "libclang-rt-$version-dev" >/dev/null
fi
