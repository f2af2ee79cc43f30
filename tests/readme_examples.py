#!/usr/bin/env python3
"""Runs the examples of the README as a reader would: its runner script, every command line that
starts the app, headless ones always and window ones when there is a display. Each must succeed;
a window run without a script counts when it is still up after a few seconds and a SIGTERM then
stops it cleanly. The build and set-up lines are what built this test, so they are not run again.

usage: readme_examples.py README.md path/to/skorvelrise SOURCE_DIR
"""
import os
import re
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile

APP = "./build/app/skorvelrise"
WINDOW_SECONDS = 4


def examples(readme):
    """The runner script and the command lines that start the app, in reading order."""
    script = None
    commands = []
    for lang, body in re.findall(r"```(\w*)\n(.*?)```", readme, re.S):
        if lang == "sh":
            for line in body.splitlines():
                line = re.sub(r"\s+#.*$", "", line).strip()
                if line.startswith(APP):
                    commands.append(line)
        elif lang == "" and script is None and re.search(r"^wait ", body, re.M):
            script = body
    # Inline ones, which may wrap over a line break.
    for span in re.findall(r"`([^`]+)`", re.sub(r"```.*?```", "", readme, flags=re.S)):
        span = " ".join(span.split())
        if span.startswith(APP) or span.startswith("xvfb-run -a " + APP):
            commands.append(span)
    return script, commands


def main():
    readme_path, app, source = sys.argv[1], sys.argv[2], os.path.abspath(sys.argv[3])
    with open(readme_path, encoding="utf-8") as f:
        script, commands = examples(f.read())
    if script is None or not commands:
        print("the README shows no runner script or no command line to run", file=sys.stderr)
        return 1
    failures = 0
    display = bool(os.environ.get("DISPLAY") or os.environ.get("WAYLAND_DISPLAY"))
    with tempfile.TemporaryDirectory() as scratch:
        # The reader's checkout: the app where the README says, the scenarios beside it.
        os.makedirs(os.path.join(scratch, "build", "app"))
        os.symlink(os.path.abspath(app), os.path.join(scratch, "build", "app", "skorvelrise"))
        os.symlink(os.path.join(source, "tests"), os.path.join(scratch, "tests"))
        with open(os.path.join(scratch, "session.txt"), "w") as f:
            f.write(script)
        env = dict(os.environ, HOME=scratch, XDG_DATA_HOME=os.path.join(scratch, "data"), SDL_AUDIODRIVER="dummy")
        for command in commands:
            args = shlex.split(command)
            window = "--headless" not in args
            if window and not display and args[0] != "xvfb-run":
                print("skipped (no display): " + command)
                continue
            if args[0] == "xvfb-run" and not shutil.which("xvfb-run"):
                print("skipped (no xvfb-run): " + command)
                continue
            runs_until_closed = window and "--script" not in args and "--screenshot" not in args
            process = subprocess.Popen(args, cwd=scratch, env=env, stdout=subprocess.PIPE,
                                       stderr=subprocess.STDOUT, text=True)
            if runs_until_closed:
                try:
                    output, _ = process.communicate(timeout=WINDOW_SECONDS)
                    ok = False  # it should not have ended by itself
                except subprocess.TimeoutExpired:
                    process.send_signal(signal.SIGTERM)
                    output, _ = process.communicate(timeout=60)
                    ok = process.returncode == 0
            else:
                output, _ = process.communicate(timeout=600)
                ok = process.returncode == 0
            print(("ok: " if ok else "FAILED: ") + command)
            if not ok:
                failures += 1
                print("  exit status %s\n%s" % (process.returncode, output), file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
