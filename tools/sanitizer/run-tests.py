#!/usr/bin/env python3
"""Runs ctest in a sanitizer build folder: tools/sanitizer/run-tests.py [CTEST ARGUMENTS...]

LeakSanitizer stops every thread to look for leaks as a program exits, and now and then its
own tracer crashes doing so ("Tracer caught signal 11", then "LeakSanitizer has encountered a
fatal error"), after the test has passed: a known fault of the runtime, not a leak. (One steady
cause, a mis-recorded dynamic thread-local block, is avoided by intercept_tls_get_addr=0 in the
Makefile; this catches the rest.) Tests that failed that way, and only that way, run once more;
any other failure stands as it is.
"""
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

REPORT = "ctest-report.xml"
TRACER_CRASH = ("Tracer caught signal", "LeakSanitizer has encountered a fatal error")


def run_ctest(arguments):
    return subprocess.call(["ctest", "--output-on-failure", *arguments])


def failed_tests(report):
    """(name, output) of every failed test in ctest's JUnit report."""
    failed = []
    for case in ElementTree.parse(report).getroot().iter("testcase"):
        if case.get("status") == "fail":
            failed.append((case.get("name"), case.findtext("system-out") or ""))
    return failed


def only_tracer_crashes(failed):
    return bool(failed) and all(all(sign in output for sign in TRACER_CRASH) for _, output in failed)


def main():
    arguments = sys.argv[1:]
    status = run_ctest([*arguments, "--output-junit", REPORT])
    if status == 0:
        return 0
    try:
        failed = failed_tests(REPORT)
    except (OSError, ElementTree.ParseError) as error:
        print(f"no readable test report ({error}): the failures stand")
        return status
    if not only_tracer_crashes(failed):
        return status
    names = ", ".join(name for name, _ in failed)
    print(f"LeakSanitizer's tracer crashed as {len(failed)} test program(s) exited, not a leak: "
          f"running them once more: {names}")
    return run_ctest(["--rerun-failed"])


if __name__ == "__main__":
    sys.exit(main())
