# Sourced by the fuzz_*.sh scripts: sets cxx to a clang++ that can build libFuzzer targets. clang comes
# with the project's packages (scripts/setup); its fuzzer runtime (libclang-rt-NN-dev on Debian), which
# no build of the game needs, is installed here when it is missing.
"$root/scripts/setup"
cxx=$(command -v clang++)
version=$("$cxx" --version | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -1)
if ! "$cxx" -fsanitize=fuzzer -x c++ - -o /dev/null <<<'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' 2>/dev/null; then
  echo "fuzz: installing libclang-rt-$version-dev" >&2
  apt-get install -y -qq "libclang-rt-$version-dev" >/dev/null
fi
