# Two commands for a fresh Debian or Ubuntu machine; both install what is missing first.
#   make run    build and start the program
#   make test   build and run every test

BUILD ?= build
JOBS ?= $(shell nproc)
# Warnings are errors in CI.
WERROR := $(if $(CI),ON,OFF)

.PHONY: setup configure build run test

setup:
	@tools/install-deps

configure: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZANDREL_WARNINGS_AS_ERRORS=$(WERROR)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/app/zandrel-example

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
