# SPDX-License-Identifier: GPL-3.0-or-later
# Two commands for a new user: `make run` and `make test`. Each installs what it needs on Debian first.
BUILD ?= build
PACKAGES := g++ cmake ninja-build qt6-base-dev qtkeychain-qt6-dev libgl-dev libxcb1-dev fonts-dejavu-core xvfb xauth \
	desktop-file-utils appstream dpkg-dev file lintian clang-format dbus at-spi2-core python3-pyatspi openbox x11-utils clang-tidy clazy \
	qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

# The Windows build: mingw-w64 with a Qt for Windows (TOLVO_WINDOWS_SDK: its tarball or unpacked folder, see
# docs/windows.md), moc, rcc and the Linguist tools from Debian's Qt, Debian's translations of Qt's own texts, Wine
# to run the tests, NSIS for the installer.
WINDOWS_BUILD ?= build-windows
TOLVO_WINDOWS_SDK ?= $(abspath $(CURDIR)/../shared/toolchains/qt6.4.2-qtkeychain0.13.2-x86_64-w64-mingw32.tar.xz)
WINDOWS_PACKAGES := cmake ninja-build g++-mingw-w64-x86-64-posix mingw-w64-tools wine64 wine nsis qt6-base-dev \
	qt6-base-dev-tools qt6-l10n-tools qt6-translations-l10n

.PHONY: all deps configure build run test sanitize analyze bench package fuzz clean windows-deps windows-build windows \
	windows-test

all: build

# Installs the Debian packages named in $(1) that are missing (as root), or says how to.
define need_packages
	@missing=""; \
	for p in $(1); do \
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
endef

deps:
	$(call need_packages,$(PACKAGES))

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/src/tolvo

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The whole Linux suite built with AddressSanitizer and UndefinedBehaviorSanitizer in a build folder of its own: a leak,
# a bad access or undefined behaviour fails it. The package and lint checks look at the same sources as `make test`.
SANITIZE_BUILD ?= build-sanitize
sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DTOLVO_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && ctest --output-on-failure -j $(JOBS) -LE 'package|lint'

# clang-tidy and clazy over src/, as the suite's static_analysis test runs them.
analyze: configure
	tests/static-analysis.sh $(BUILD) . $(JOBS)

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

windows-deps:
	$(call need_packages,$(WINDOWS_PACKAGES))

$(WINDOWS_BUILD)/build.ninja: | windows-deps
	@if [ ! -e "$(TOLVO_WINDOWS_SDK)" ]; then \
		echo "No Qt for Windows at TOLVO_WINDOWS_SDK=$(TOLVO_WINDOWS_SDK)."; \
		echo "Point TOLVO_WINDOWS_SDK at the tarball or its unpacked windows-sdk folder, or rebuild it as"; \
		echo "docs/windows.md describes (\"Rebuilding the Qt for Windows\")."; \
		exit 1; \
	fi
	cmake -S . -B $(WINDOWS_BUILD) -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
		-DTOLVO_WINDOWS_SDK="$(TOLVO_WINDOWS_SDK)"

windows-build: windows-deps $(WINDOWS_BUILD)/build.ninja
	cmake --build $(WINDOWS_BUILD) -j $(JOBS)

# The programs and the packages: $(WINDOWS_BUILD)/tolvo-VERSION-windows-x64.zip and tolvo-VERSION-setup.exe.
windows: windows-build
	cd $(WINDOWS_BUILD) && cpack -C RelWithDebInfo

# The suites under Wine, then the installer's round trip in clean prefixes (install, run, uninstall, nothing left).
windows-test: windows
	tests/windows/run-tests.sh $(WINDOWS_BUILD)
	tests/windows/installer-round-trip.sh $(WINDOWS_BUILD) "$$(ls -t $(WINDOWS_BUILD)/tolvo-*-setup.exe | head -1)"

clean:
	rm -rf $(BUILD) $(WINDOWS_BUILD) $(SANITIZE_BUILD)
