MAKEFLAGS += --no-print-directory
# Tacknote: `make run` builds and starts the program under Wine,
# `make test` builds everything and runs every test. Both install what is
# missing first.

BUILD    ?= build
JOBS     ?= $(shell nproc)
NATIVE   := $(BUILD)/native
WIN      := $(BUILD)/win
FUZZ     := $(BUILD)/fuzz
BENCH    := $(BUILD)/bench
DIST     := $(BUILD)/dist
# Where `make run` kept its memos before the run folder moved out of the
# build tree; they are copied to the new place once.
EARLIER_RUNDIR := $(BUILD)/run
FUZZ_SECONDS ?= 15
# Runs of `make test-repeat` (5) and `make test-stress` (1); TESTS, a
# regular expression, picks some of the Windows tests.
REPEAT   ?=
TESTS    ?=
SRC      := $(CURDIR)

.PHONY: all deps native win programs samples fuzz bench run dist check-format test test-native test-fuzz \
	test-win test-repeat test-stress clean

all: native win

deps:
	@./scripts/install-deps.sh

CONFIGURE_NATIVE = cmake -S . -B $(NATIVE) -DCMAKE_BUILD_TYPE=Debug -DTN_SANITIZE=ON >/dev/null
CONFIGURE_WIN    = cmake -S . -B $(WIN) -DCMAKE_BUILD_TYPE=Release \
	    -DCMAKE_TOOLCHAIN_FILE=$(SRC)/cmake/mingw-w64.cmake \
	    -DCMAKE_CROSSCOMPILING_EMULATOR=$(SRC)/scripts/wine-exec.sh >/dev/null

native: deps
	@$(CONFIGURE_NATIVE)
	@cmake --build $(NATIVE) -j $(JOBS)

win: deps
	@$(CONFIGURE_WIN)
	@cmake --build $(WIN) -j $(JOBS)

# Only what runs: tacknote.exe, notetrigger.exe and Tacknote.chm in
# $(WIN)/bin, without the tests and benchmarks.
programs: deps
	@$(CONFIGURE_WIN)
	@cmake --build $(WIN) -j $(JOBS) --target tacknote notetrigger helpfile

# The first-run sample files, beside the program in $(WIN)/bin/SAMPLE.
samples: deps
	@$(CONFIGURE_NATIVE)
	@cmake --build $(NATIVE) -j $(JOBS) --target tn_sample_writer
	@mkdir -p $(WIN)/bin/SAMPLE
	@$(NATIVE)/tn_sample_writer sample/samples.txt $(WIN)/bin/SAMPLE

fuzz: deps
	@cmake -S . -B $(FUZZ) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTN_FUZZ=ON \
	    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
	@cmake --build $(FUZZ) -j $(JOBS)

bench: deps win
	@cmake -S . -B $(BENCH) -DCMAKE_BUILD_TYPE=Release -DTN_BENCH=ON >/dev/null
	@cmake --build $(BENCH) -j $(JOBS)
	@TN_WIN_BUILD=$(SRC)/$(WIN) ./scripts/wine-env.sh --xvfb $(WIN) -- ./scripts/run-benchmarks.sh $(BENCH) $(WIN)/bin

# The run folder lives outside the build tree (TACKNOTE_HOME, else
# $XDG_DATA_HOME/tacknote, else ~/.local/share/tacknote): `make clean`
# keeps the memos. TN_RUN_DESKTOP=1280x1024 runs in a Wine virtual desktop.
run: programs samples
	@./scripts/run-tacknote.sh $(WIN)/bin $(EARLIER_RUNDIR)

# The release zip, reproducible: the same files give the same bytes.
dist: programs samples
	@python3 scripts/make-dist.py $(WIN)/bin release/readme-ja.txt $(DIST)/Tacknote.zip
	@echo "dist: $(DIST)/Tacknote.zip"

test-native: native
	@cd $(NATIVE) && ctest --output-on-failure -j $(JOBS)

test-fuzz: fuzz
	@./scripts/run-fuzzers.sh $(FUZZ) $(FUZZ_SECONDS)

test-win: win samples
	@TN_WIN_BUILD=$(SRC)/$(WIN) ./scripts/wine-env.sh --xvfb --null-sound $(WIN) -- \
	    ctest --test-dir $(WIN) --output-on-failure

# The Windows tests run again and again, to show a test that fails now
# and then; under stress, with every core but one kept busy.
TEST_SELECTION = $(if $(TESTS),-R '$(TESTS)')
test-repeat: win samples
	@./scripts/test-repeat.sh $(WIN) $(or $(REPEAT),5) $(TEST_SELECTION)

test-stress: win samples
	@./scripts/test-stress.sh $(WIN) $(or $(REPEAT),1) $(TEST_SELECTION)

# The layout of the sources, before anything is built: the files that
# differ from .clang-format are listed and the check fails.
check-format: deps
	@./scripts/check-format.sh

# The format check first, as the cheapest; the Windows tests run last so
# that the output ends with their summary.
test: check-format test-native test-fuzz test-win

clean:
	rm -rf $(BUILD)
