#!/usr/bin/env bash
# Start-up time and peak memory of the real program under Xvfb and openbox, beside a bare
# Qt Widgets program that shows one empty main window, in the same run.
# Each start is timed from process launch until its main window is mapped
# and viewable; the window is then closed as by its close button and the
# peak resident memory is read from the ended process. A third row, the bare
# window with a one-entry menu bar, shows what loading the fonts costs alone;
# the fourth has the main window's menus, tool bar and status bar, and is the
# floor that the program is measured against.
# The programs start in turn, and the order rotates every round, so that
# each takes every place in the round equally often (a start right after
# another program ended pays for what the X server and window manager still
# do for that one). Besides the ratio of the medians, the median of the
# ratios within each round is shown: it follows drift in the machine's load
# more closely.
# The CPU time the program has used when its window shows is given as well:
# other work on the machine delays a start, but takes little from what the
# start itself computes.
# KX_BENCH_BEFORE=/path/to/an/earlier/KestrixCalcs adds that build as a row
# of its own, to compare two builds in one run.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]   (defaults: build, 15)
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath "${1:-$top/build}")
runs=${2:-15}
if [ -z "${KX_BENCH_INNER:-}" ]; then
  cmake --build "$build" -j2 --target KestrixCalcs kx_bare_window >/dev/null
  exec env KX_BENCH_INNER=1 xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$build" "$runs"
fi

# Under a window manager, as on a desktop: the frame and the placement are
# part of what a user waits for.
if command -v openbox >/dev/null; then
  openbox >/dev/null 2>&1 &
  wm=$!
  export KX_WM=openbox
  trap 'kill $wm 2>/dev/null' EXIT
  sleep 1
else
  echo "openbox not found: measuring without a window manager" >&2
fi

python3 - "$top" "$build" "$runs" <<'PY'
import os, statistics, subprocess, sys, time

top, build, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
bare = os.path.join(build, "bench", "kx_bare_window")
programs = [("KestrixCalcs", [os.path.join(build, "KestrixCalcs")], b"Kestrix Calculations"),
            ("bare Qt window", [bare], b"Bare Window"),
            ("bare + menu bar", [bare, "--menu"], b"Bare Menu Window"),
            ("bare, same bars", [bare, "--full"], b"Bare Full Window")]
before = os.environ.get("KX_BENCH_BEFORE")
if before:
    programs.insert(1, ("KestrixCalcs before", [os.path.realpath(before)], b"Kestrix Calculations"))

sys.path.insert(0, os.path.join(top, "tests", "x11"))
from xwindow import close, viewable_window

def cpu_ms(pid):
    # The process's CPU clock (Linux's clock id for another process), which
    # counts threads that have already ended as well.
    try:
        return time.clock_gettime(((~pid) << 3) | 2) * 1000.0
    except OSError:
        return float("nan")

def one_start(path, title):
    start = time.perf_counter()
    proc = subprocess.Popen(path, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    window = None
    while window is None:
        window = viewable_window(title)
        if window is None:
            if proc.poll() is not None:
                sys.exit(f"{path[0]} ended before showing its window")
            if time.perf_counter() - start > 30:
                proc.kill()
                sys.exit(f"{path[0]} showed no window within 30 s")
            time.sleep(0.001)
    elapsed = time.perf_counter() - start
    cpu = cpu_ms(proc.pid)
    close(window)
    _, status, usage = os.wait4(proc.pid, 0)
    if status != 0:
        sys.exit(f"{path[0]} ended with status {status}")
    return elapsed * 1000.0, usage.ru_maxrss / 1024.0, cpu  # ms, MiB, ms

for _, path, title in programs:  # warm the file cache once
    one_start(path, title)

times = {name: [] for name, _, _ in programs}
peaks = {name: [] for name, _, _ in programs}
cpus = {name: [] for name, _, _ in programs}
for round in range(runs):  # alternate, so that drift hits all alike
    for i in range(len(programs)):
        name, path, title = programs[(round + i) % len(programs)]
        ms, mib, cpu = one_start(path, title)
        times[name].append(ms)
        peaks[name].append(mib)
        cpus[name].append(cpu)

print(f"{runs} alternating starts each, under Xvfb{' and openbox' if os.environ.get('KX_WM') else ''}; median (min-max)")
for name, _, _ in programs:
    t, m, c = times[name], peaks[name], cpus[name]
    print(f"  {name:19s} window visible {statistics.median(t):7.1f} ms ({min(t):.1f}-{max(t):.1f})   "
          f"CPU {statistics.median(c):6.1f} ms   peak RSS {statistics.median(m):5.1f} MiB ({min(m):.1f}-{max(m):.1f})")
programs_measured = ["KestrixCalcs"] + (["KestrixCalcs before"] if before else [])
for program in programs_measured:
    for reference in ("bare Qt window", "bare + menu bar", "bare, same bars"):
        ratio = statistics.median(times[program]) / statistics.median(times[reference])
        paired = statistics.median(a / b for a, b in zip(times[program], times[reference]))
        cpu = statistics.median(cpus[program]) / statistics.median(cpus[reference])
        print(f"  start-up ratio {program} / {reference}: {ratio:.2f} (median of each round's ratio {paired:.2f}; "
              f"CPU {cpu:.2f})")
PY
