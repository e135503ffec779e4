# Two commands for a fresh Debian or Ubuntu machine, which may not have make yet; each
# installs what is missing first.
#   tools/install-deps && make run    build and start the program
#   tools/install-deps && make test   build and run every test
# And: format-check, sanitize (the tests under ASan and UBSan), fuzz and fuzz-short, bench,
# package and package-check (the .deb, then installed into a fresh Debian 12 root),
# minimal-check (the test command in fresh minimal Debian 12 roots), windows, test-windows and
# bench-windows (the 32-bit Windows program, its tests and its start-up benchmark under wine),
# windows64, test-windows64 and bench-windows64 (the same for 64-bit Windows, under wine64),
# web, run-web, test-web and bench-web (the program in the browser: its site, served; its
# tests and its benchmark in headless Chromium).

# Each build is a preset of CMakePresets.json; warnings are errors in CI.
BUILD ?= build
JOBS ?= $(shell nproc)
PRESET := $(if $(CI),ci,default)
WERROR := $(if $(CI),ON,OFF)
# More cache settings for the configure steps, e.g. -DBUILD_TESTING=OFF for artefacts alone.
CONFIGURE_OPTIONS ?=
# What a command that makes a Debian root runs through: sudo, unless this is root.
AS_ROOT := $(if $(filter 0,$(shell id -u)),,sudo)

.PHONY: setup configure build run test format-check sanitize fuzz fuzz-short bench package \
	package-check minimal-check windows-setup windows test-windows bench-windows windows64 \
	test-windows64 bench-windows64 \
	reproducible-check web-setup web run-web test-web bench-web

setup:
	@tools/install-deps

configure: setup
	cmake --preset $(PRESET) -B $(BUILD) $(CONFIGURE_OPTIONS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/app/zandrel-example

# The Debian package, in the build folder; package-check installs it into a fresh Debian 12
# root (debootstrap) and starts the program there.
package: build
	cd $(BUILD) && cpack

package-check: package
	$(AS_ROOT) packaging/check-clean-root \
		$(firstword $(wildcard $(BUILD)/zandrel-example_*.deb)) $(BUILD)-clean-root

# The README's test command on a minimal Debian 12 machine, from scratch in a fresh root
# (debootstrap, minbase) each: as root, and as an ordinary user with sudo. It tests the
# committed tree.
minimal-check:
	$(AS_ROOT) tools/check-minimal-root $(BUILD)-minimal-root
	$(AS_ROOT) tools/check-minimal-root --user $(BUILD)-minimal-user

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Every C and C++ file as .clang-format has it.
format-check: setup
	clang-format --dry-run --Werror $$(git ls-files '*.c' '*.cpp' '*.h')

# The whole test suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
SANITIZE_BUILD ?= build-sanitize
sanitize: setup
	cmake --preset sanitize -B $(SANITIZE_BUILD) -DCMAKE_COMPILE_WARNING_AS_ERROR=$(WERROR)
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	# Qt has no frame pointers: only the slow unwinder sees far enough to match suppressions.
	ASAN_OPTIONS=fast_unwind_on_malloc=0 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
		ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

# Fuzzing myParser against expat itself, seeded with the test files; inputs that ever
# failed are kept in tests/data/fuzz. `make fuzz` runs for FUZZ_SECONDS, `make fuzz-short`
# for a minute.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 3600
fuzz: setup
	cmake --preset fuzz -B $(FUZZ_BUILD)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target treeFuzzer
	mkdir -p $(FUZZ_BUILD)/corpus
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
		$(FUZZ_BUILD)/fuzz/treeFuzzer -max_total_time=$(FUZZ_SECONDS) -max_len=2048 \
		-artifact_prefix=$(FUZZ_BUILD)/ -print_final_stats=1 \
		$(FUZZ_BUILD)/corpus tests/data tests/data/fuzz

fuzz-short:
	$(MAKE) fuzz FUZZ_SECONDS=60

# Benchmarks against the floor each stands on; ends with one line per goal.
BENCH_BUILD ?= build-bench
bench: setup
	cmake --preset bench -B $(BENCH_BUILD)
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	bench/run $(BENCH_BUILD)

# Two builds of HEAD from clean clones, as two machines would make them, and every artefact
# of theirs compared byte for byte: the Debian packages, the Windows programs and installers.
reproducible-check: setup windows-setup web-setup
	tools/reproducible-check

# The program for 32-bit Windows, cross-compiled with mingw-w64, with "xmlparse.dll" built
# from Debian's expat sources; its tests run under wine, in a prefix inside the build tree.
# The ...64 goals are the same for 64-bit Windows: the windows64 preset, in its own tree.
WINDOWS_PRESET ?= windows
WINDOWS_BUILD ?= build-windows
WINDOWS64_BUILD ?= build-windows64
windows-setup:
	@tools/install-windows-deps

windows64 test-windows64 bench-windows64:
	$(MAKE) $(@:%64=%) WINDOWS_PRESET=windows64 WINDOWS_BUILD=$(WINDOWS64_BUILD)

windows: windows-setup
	cmake --preset $(WINDOWS_PRESET) -B $(WINDOWS_BUILD) \
		-DCMAKE_COMPILE_WARNING_AS_ERROR=$(WERROR) $(CONFIGURE_OPTIONS)
	cmake --build $(WINDOWS_BUILD) -j $(JOBS)

test-windows: windows
	ctest --test-dir $(WINDOWS_BUILD) --output-on-failure -j $(JOBS)

# The Windows program's start-up against a bare Win32 program with the same window, under
# wine; ends with its goal lines, wall time and peak memory.
bench-windows: windows
	cmake -B $(WINDOWS_BUILD) -DZANDREL_BENCH=ON
	cmake --build $(WINDOWS_BUILD) -j $(JOBS) --target startupProbe startupFloor
	bench/windows/startup $(WINDOWS_BUILD)

# The program for the browser, compiled to WebAssembly with emscripten, with "xmlparse.wasm"
# built from Debian's expat sources: a site of static files in $(WEB_BUILD)/site.
WEB_BUILD ?= build-web
web-setup:
	@tools/install-web-deps

web: web-setup
	cmake --preset web -B $(WEB_BUILD) -DCMAKE_COMPILE_WARNING_AS_ERROR=$(WERROR) \
		$(CONFIGURE_OPTIONS)
	cmake --build $(WEB_BUILD) -j $(JOBS)

# Serves the site on 127.0.0.1 until interrupted, at the address it prints.
WEB_PORT ?= 8000
run-web: web
	python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(WEB_BUILD)/site

test-web: web
	ctest --test-dir $(WEB_BUILD) --output-on-failure -j $(JOBS)

# The site's first visit (its bytes, its first contentful paint) and its command against a
# page written by hand, in headless Chromium; ends with its three goal lines.
bench-web: web
	cmake -B $(WEB_BUILD) -DZANDREL_BENCH=ON
	cmake --build $(WEB_BUILD) -j $(JOBS) --target zandrel-example treeFloor
	bench/web/run $(WEB_BUILD)
