"""Shared fixtures: the module under test and the C++ expected values.

Run through ctest (which writes the expected values first), or by hand:

    build/python/geometry_python_expected /tmp/expected.json
    GEOMETRY_EXPECTED=/tmp/expected.json PYTHONPATH=build/python /usr/bin/python3 -m pytest python/tests
"""
import json
import os

import pytest


def pytest_configure(config):
    config.addinivalue_line("markers", "bits: compares results with the C++ classes bit for bit")


@pytest.fixture(scope="session")
def expected_records():
    path = os.environ.get("GEOMETRY_EXPECTED")
    if not path:
        pytest.fail("GEOMETRY_EXPECTED is not set: run geometry_python_expected OUTPUT.json and point it there")
    with open(path) as f:
        return [json.loads(line) for line in f]
