#!/usr/bin/python3
"""Holds traces and state dumps of gravefield to the schemas beside this file.

    validate.py [--trace FILE]... [--dump FILE]...

Prints one line per problem, "FILE:LINE: PATH: what is wrong" (PATH a JSON pointer into the line's event or
the dump), and exits 1 when there is one, 0 when every file passes, 2 when it cannot run. Needs Debian's
python3-jsonschema (draft 2020-12); run it with /usr/bin/python3, whose modules those are.
"""
import json
import pathlib
import re
import sys

try:
    import jsonschema
except ImportError:
    print("validate.py: python3-jsonschema is missing (scripts/install-deps installs it)", file=sys.stderr)
    sys.exit(2)

HERE = pathlib.Path(__file__).resolve().parent
MAX_PER_FILE = 20  # the rest are counted


def load_validator(name):
    """The validator of one schema, the others reachable by their file names."""
    store = {}
    for path in HERE.glob("*.schema.json"):
        schema = json.loads(path.read_text())
        jsonschema.Draft202012Validator.check_schema(schema)
        store[path.as_uri()] = schema
    uri = (HERE / name).as_uri()
    resolver = jsonschema.RefResolver(uri, store[uri], store=store)
    return jsonschema.Draft202012Validator(store[uri], resolver=resolver)


def pointer(parts):
    return "/" + "/".join(str(p) for p in parts)


def unexpected_keys(error):
    """The keys an additionalProperties or unevaluatedProperties error refuses."""
    if error.validator == "additionalProperties" and isinstance(error.instance, dict):
        named = error.schema.get("properties", {})
        patterns = error.schema.get("patternProperties", {})
        return [k for k in error.instance if k not in named and not any(re.search(p, k) for p in patterns)]
    found = re.search(r"\((.*) (?:was|were) unexpected\)", error.message)
    return re.findall(r"'((?:[^'\\]|\\.)*)'", found.group(1)) if found else []


def describe(error):
    """(path, message) pairs for one schema error, the path leading to the offending key."""
    path = list(error.absolute_path)
    if error.validator in ("additionalProperties", "unevaluatedProperties"):
        keys = unexpected_keys(error)
        if keys:
            return [(path + [k], "a key the schema does not name") for k in keys]
    if error.validator == "not" and list(error.validator_value) == ["required"]:
        return [(path + [k], "a key this event leaves out here") for k in error.validator_value["required"]]
    if error.validator == "required":
        found = re.match(r"'(.*)' is a required property", error.message)
        if found:
            return [(path + [found.group(1)], "missing")]
    return [(path, error.message)]


def event_branches(schema):
    """The trace schema's branches by event name, when "event" alone tells them apart (as it does): a line is
    then valid under the oneOf exactly when it is valid under its own event's branch, which is far quicker
    to ask. None for a schema of another shape."""
    branches = {}
    for branch in schema.get("oneOf", []):
        name = branch.get("properties", {}).get("event", {}).get("const")
        if name is None or name in branches or "event" not in branch.get("required", []):
            return None
        branches[name] = branch
    others = set(schema) - {"$schema", "$id", "title", "description", "oneOf"}
    return branches if branches and not others else None


def trace_problems(validator, branches, event):
    """(path, message) pairs for one line's event: its own event's branch tells what is wrong."""
    whole = branches is None  # a schema of another shape: asked whole, the branch only for the details
    if whole:
        if validator.is_valid(event):
            return []
        branches = {b.get("properties", {}).get("event", {}).get("const"): b for b in validator.schema["oneOf"]}
    name = event.get("event") if isinstance(event, dict) else None
    branch = branches.get(name)
    if branch is None:
        return [(["event"] if isinstance(event, dict) else [], f"no event of the trace is called {name!r}")]
    problems = []
    for error in validator.descend(event, branch):
        problems += describe(error)
    return problems or ([([], "does not match the schema")] if whole else [])


def check_trace(validator, file, report):
    branches = event_branches(validator.schema)
    with open(file, encoding="utf-8", errors="replace") as lines:
        for number, line in enumerate(lines, 1):
            try:
                event = json.loads(line)
            except ValueError as e:
                report(file, number, "", f"not JSON ({e})")
                continue
            for path, message in trace_problems(validator, branches, event):
                report(file, number, pointer(path), message)


def value_line(text, path):
    """The line where the value at `path` starts in a JSON text (as near as the path goes)."""
    decoder = json.JSONDecoder()
    space = re.compile(r"\s*")
    at = space.match(text, 0).end()
    for part in path:
        opening = text[at : at + 1]
        if opening not in "{[":
            break
        start = at
        at = space.match(text, at + 1).end()
        index = 0
        found = False
        while text[at : at + 1] not in ("}", "]", ""):
            key = index
            if opening == "{":
                key, at = json.decoder.scanstring(text, at + 1)
                at = space.match(text, at).end() + 1  # the colon
                at = space.match(text, at).end()
            if key == part:
                found = True
                break
            _, at = decoder.raw_decode(text, at)
            at = space.match(text, at).end()
            if text[at : at + 1] == ",":
                at = space.match(text, at + 1).end()
            index += 1
        if not found:
            at = start
            break
    return text.count("\n", 0, at) + 1


def check_dump(validator, file, report):
    text = pathlib.Path(file).read_text(encoding="utf-8", errors="replace")
    try:
        dump = json.loads(text)
    except ValueError as e:
        report(file, 1, "", f"not JSON ({e})")
        return
    for error in validator.iter_errors(dump):
        for path, message in describe(error):
            report(file, value_line(text, path), pointer(path), message)


class Report:
    def __init__(self):
        self.counts = {}

    def __call__(self, file, line, path, message):
        n = self.counts[file] = self.counts.get(file, 0) + 1
        if n <= MAX_PER_FILE:
            print(f"{file}:{line}: {path or '/'}: {message}")

    def close(self):
        for file, n in self.counts.items():
            if n > MAX_PER_FILE:
                print(f"{file}: {n - MAX_PER_FILE} more problems")
        return 1 if self.counts else 0


def main(args):
    if not args or len(args) % 2 or any(a not in ("--trace", "--dump") for a in args[::2]):
        print("usage: validate.py [--trace FILE]... [--dump FILE]...", file=sys.stderr)
        return 2
    try:
        trace = load_validator("trace-event.schema.json")
        dump = load_validator("state-dump.schema.json")
    except (OSError, ValueError, jsonschema.SchemaError) as e:
        print(f"validate.py: the schemas in {HERE} do not load: {e}", file=sys.stderr)
        return 2
    checks = {"--trace": (check_trace, trace), "--dump": (check_dump, dump)}
    report = Report()
    for kind, file in zip(args[::2], args[1::2]):
        check, validator = checks[kind]
        try:
            check(validator, file, report)
        except OSError as e:
            report(file, 0, "", f"cannot read it ({e.strerror})")
    return report.close()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
