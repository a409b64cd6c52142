# Two commands for a new user: `make run` and `make test`. Each installs what it needs on Debian first.
BUILD ?= build
PACKAGES := g++ cmake ninja-build qt6-base-dev qtkeychain-qt6-dev libgl-dev libxcb1-dev fonts-dejavu-core xvfb xauth \
	desktop-file-utils appstream dpkg-dev file lintian clang-format
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps configure build run test bench package fuzz clean

all: build

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
		dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
		if [ "$$(id -u)" = 0 ]; then \
			echo "Installing:$$missing"; \
			apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
		else \
			echo "Missing Debian packages. Run this, then try again:"; \
			echo "  sudo apt-get install$$missing"; \
			exit 1; \
		fi; \
	fi

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/src/tolvo

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	python3 bench/make_fixture.py $(BUILD)/bench-data
	./$(BUILD)/bench/tolvo-bench $(BUILD)/bench-data

package: build
	cmake --build $(BUILD) --target package

# The INI fuzz target, built with clang and libFuzzer apart from the normal build; runs FUZZ_SECONDS. New inputs go to
# $(BUILD)/fuzz/corpus, a crash to $(BUILD)/fuzz/crash-*; replay one with $(BUILD)/tests/fuzz/ini-fuzz-replay FILE.
FUZZ_SECONDS ?= 300
fuzz: deps
	@command -v clang++ >/dev/null || { echo "make fuzz needs clang with libFuzzer:"; echo "  sudo apt-get install clang"; exit 1; }
	cmake -S tests/fuzz -B $(BUILD)/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD)/fuzz -j $(JOBS)
	mkdir -p $(BUILD)/fuzz/corpus
	cd $(BUILD)/fuzz && ./ini-fuzz -max_total_time=$(FUZZ_SECONDS) -timeout=10 -print_final_stats=1 \
		-dict=$(CURDIR)/tests/fuzz/ini.dict corpus $(CURDIR)/tests/fuzz/corpus

clean:
	rm -rf $(BUILD)
