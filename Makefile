# Two commands on a fresh Debian 12 machine:
#   make run    install what is missing, build, and start the game
#   make test   install what is missing, build, and run every test
#   make package   the Debian package, build/quorvex_VERSION_ARCH.deb
BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test test-asan fuzz bench screenshot screenshots package install clean leaderboard-server

all: build

deps:
	@tools/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j$(JOBS)

# The game from its start screen; ARGS passes options on (make run ARGS="--race Ruze --windowed").
ARGS ?=
run: build
	./quorvex $(ARGS)

# Drawing tests need a display: without one they run inside a virtual X server.
# Audio tests play into OpenAL Soft's null device and SDL's dummy output.
XVFB = $(if $(DISPLAY),,xvfb-run -a -s "-screen 0 1920x1080x24")
TEST_ENV = ALSOFT_DRIVERS=null ALSOFT_LOGLEVEL=0 SDL_AUDIODRIVER=dummy

test: build
	cd $(BUILD) && $(TEST_ENV) $(XVFB) ctest --output-on-failure -j$(JOBS)

# The whole suite and a batch of headless races and tournaments built with AddressSanitizer
# (LeakSanitizer on) and UndefinedBehaviorSanitizer, in a build folder of its own. Leaks of
# the system's graphics, sound and font libraries are told apart in tools/sanitizer/; a test
# whose only fault is LeakSanitizer's own tracer crashing at exit runs once more (run-tests.py).
ASAN_BUILD ?= build-asan
# intercept_tls_get_addr=0: the runtime's record of dynamic thread-local blocks goes wrong on
# this glibc (a block "at 0xcd1") and its leak check crashes reading it; the blocks belong to
# the system's libraries, whose leaks are set aside anyway.
ASAN_ENV = LD_PRELOAD=$(CURDIR)/$(ASAN_BUILD)/keep_loaded.so \
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=0:verify_asan_link_order=0:intercept_tls_get_addr=0 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/tools/sanitizer/lsan.supp:print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
test-asan: deps
	@cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQX_SANITIZE=ON $(CMAKE_FLAGS) >/dev/null
	@ASAN_OPTIONS=detect_leaks=0 cmake --build $(ASAN_BUILD) -j$(JOBS)
	@cc -shared -fPIC -O2 -o $(ASAN_BUILD)/keep_loaded.so tools/sanitizer/keep_loaded.c
	cd $(ASAN_BUILD) && $(ASAN_ENV) $(TEST_ENV) $(XVFB) $(CURDIR)/tools/sanitizer/run-tests.py -j$(JOBS)
	$(ASAN_ENV) $(TEST_ENV) tools/sanitizer/headless-batch.sh $(ASAN_BUILD)/game

# Every fuzz target under libFuzzer for FUZZ_SECONDS each (FUZZ_TARGETS="fuzz_skin ..." picks
# some), built with clang into its own folder. The corpora grow in FUZZ_CORPUS between runs.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_CORPUS ?= $(CURDIR)/fuzz-corpus
FUZZ_TARGETS ?=
fuzz: build
	@cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
	  -DCMAKE_CXX_COMPILER=clang++ -DQX_FUZZ=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(FUZZ_BUILD) --target fuzz_targets -j$(JOBS)
	tools/run-fuzzers.sh $(FUZZ_BUILD) $(CURDIR)/$(BUILD)/fuzz_seeds $(FUZZ_CORPUS) $(FUZZ_SECONDS) $(FUZZ_TARGETS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done; true

# docs/race.png: the game's own shot of a race on Ruze, a few seconds after the start signal.
screenshot: build
	@home=$$(mktemp -d) && cd $(BUILD)/game && XDG_DATA_HOME=$$home $(TEST_ENV) $(XVFB) ./Quorvex --race Ruze \
	  --ship 1 --windowed --size 1280x720 --screenshot-after 9000 $(CURDIR)/docs/race.png >/dev/null; \
	  status=$$?; rm -rf $$home; exit $$status

# The screenshots of the AppStream metadata (packaging/screenshots.txt), taken by the game
# itself into build/screenshots/, to be published on the web site under screenshots/VERSION/.
screenshots: build
	@$(TEST_ENV) $(XVFB) packaging/take-screenshots.sh $(CURDIR)/$(BUILD)/game/Quorvex $(CURDIR)/$(BUILD)/screenshots

# The Debian package: apt install ./build/quorvex_*.deb installs it, apt remove quorvex removes it.
package: build
	@cd $(BUILD) && cpack -G DEB

# The game installed under PREFIX (DESTDIR stages it elsewhere): PREFIX/bin/quorvex.
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# The reference leaderboard service on this machine, where the game looks by default
# (Engine.ini's leaderboardurl). Times are kept in server/data/, set up (or upgraded) by
# server/bin/migrate first, as on any host.
LEADERBOARD_PORT ?= 8642
leaderboard-server: deps
	php server/bin/migrate
	PHP_CLI_SERVER_WORKERS=4 php -S 127.0.0.1:$(LEADERBOARD_PORT) -t server/public

clean:
	rm -rf $(BUILD)
