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
RUNDIR   := $(BUILD)/run
FUZZ_SECONDS ?= 15
SRC      := $(CURDIR)

.PHONY: all deps native win samples fuzz bench run test test-native test-fuzz test-win clean

all: native win

deps:
	@./scripts/install-deps.sh

native: deps
	@cmake -S . -B $(NATIVE) -DCMAKE_BUILD_TYPE=Debug -DTN_SANITIZE=ON >/dev/null
	@cmake --build $(NATIVE) -j $(JOBS)

win: deps
	@cmake -S . -B $(WIN) -DCMAKE_BUILD_TYPE=Release \
	    -DCMAKE_TOOLCHAIN_FILE=$(SRC)/cmake/mingw-w64.cmake \
	    -DCMAKE_CROSSCOMPILING_EMULATOR=$(SRC)/scripts/wine-exec.sh >/dev/null
	@cmake --build $(WIN) -j $(JOBS)

# The first-run sample files, beside the program in $(WIN)/bin/SAMPLE.
samples: native
	@mkdir -p $(WIN)/bin/SAMPLE
	@$(NATIVE)/tn_sample_writer sample/samples.txt $(WIN)/bin/SAMPLE

fuzz: deps
	@cmake -S . -B $(FUZZ) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTN_FUZZ=ON \
	    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
	@cmake --build $(FUZZ) -j $(JOBS)

bench: deps win
	@cmake -S . -B $(BENCH) -DCMAKE_BUILD_TYPE=Release -DTN_BENCH=ON >/dev/null
	@cmake --build $(BENCH) -j $(JOBS)
	@TN_WIN_BUILD=$(SRC)/$(WIN) ./scripts/winebench.sh --xvfb $(WIN) -- ./scripts/run-benchmarks.sh $(BENCH) $(WIN)/bin

run: win samples
	@./scripts/prepare-run.sh $(WIN)/bin $(RUNDIR)
	@TN_BENCH_SAY="Tacknote runs from $(RUNDIR)" ./scripts/winebench.sh $(RUNDIR) -- wine $(RUNDIR)/tacknote.exe

test-native: native
	@cd $(NATIVE) && ctest --output-on-failure -j $(JOBS)

test-fuzz: fuzz
	@./scripts/run-fuzzers.sh $(FUZZ) $(FUZZ_SECONDS)

test-win: win
	@TN_WIN_BUILD=$(SRC)/$(WIN) ./scripts/winebench.sh --xvfb --null-sound $(WIN) -- \
	    ctest --test-dir $(WIN) --output-on-failure

# The Windows tests run last so that the output ends with their summary.
test: test-native test-fuzz test-win

clean:
	rm -rf $(BUILD)
