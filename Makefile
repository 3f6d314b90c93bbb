# Thin wrapper around CMake. Entry points: run, test, bench, package, install.
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
ifeq ($(SANITIZE),1)
BUILD ?= build-sanitize
CMAKE_EXTRA += -DORBWIRE_SANITIZE=ON
BUILD_TYPE = Debug
else
BUILD ?= build
endif

.PHONY: all deps package-deps test-deps bench-deps configure build game run test bench package install clean

all: build

deps:
	@bash tools/install-deps.sh run

test-deps:
	@bash tools/install-deps.sh test

bench-deps:
	@bash tools/install-deps.sh bench

package-deps:
	@bash tools/install-deps.sh package

configure:
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_EXTRA) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The game alone: what playing needs.
game: configure
	@cmake --build $(BUILD) -j $(JOBS) --target orbwire

run: deps game
	@$(BUILD)/app/orbwire

# The tests and the benchmarks are built when asked for (their libraries
# are then installed); a build tree keeps them on from then on.
test: CMAKE_EXTRA += -DORBWIRE_TESTS=ON -DORBWIRE_BENCH=ON
test: test-deps build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) $(CTEST_ARGS)

bench: CMAKE_EXTRA += -DORBWIRE_BENCH=ON
bench: bench-deps build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && QT_QPA_PLATFORM=offscreen "$$b"; done

# The Debian package, as dpkg-buildpackage builds it from a copy of the
# sources: $(BUILD)/orbwire_<version>_<arch>.deb and its .changes.
package: package-deps
	@DEB_BUILD_OPTIONS="parallel=$(JOBS) $(DEB_BUILD_OPTIONS)" bash tools/build-package.sh $(BUILD) -b

install: deps build
	@cmake --install $(BUILD) --prefix $(PREFIX)

clean:
	@rm -rf build build-sanitize
