"""Standard input and output that are not the usual pipe: an output that goes
away or cannot be written, an input that is a directory or closed. The
program must end without looping, write only its own texts, and say by its
exit status whether its answers reached the output."""

import os
import signal
import subprocess
import tempfile
import threading
import time
import unittest

from program import (RUN_TIMEOUT, WINDOWS, Texts, calls, can_trace, command, error_file, on_screen,
                     read_back, traced)

T = Texts(terminal=False)
ONE_CALCULATION = b"2\n3\n-5\n1n"
# Refused lines enough for the output to outgrow any pipe's buffer many times.
MANY_REFUSALS = b"x\n" * 20000
ENDED_BEFORE_THE_RELATION = T.header() + T.coefficients() + T.header() + T.menu() + T.end()

CANNOT_WRITE = b"disequazione: impossibile scrivere l'uscita: "
NO_SPACE = CANNOT_WRITE + b"spazio esaurito sul dispositivo\n"
OUTPUT_CLOSED = CANNOT_WRITE + b"l'uscita standard e' chiusa\n"
NO_READER = CANNOT_WRITE + b"nessuno legge piu' l'uscita\n"


def assert_write_failure(test, errors, message):
    """Standard error holds the one line that says the output could not be
    written. The C library of the Windows program names the reasons by its
    own errno values: there only the line's start is checked."""
    if WINDOWS:
        test.assertTrue(errors.startswith(b"disequazione: impossibile scrivere l'uscita"), errors)
        test.assertEqual(errors.count(b"\n"), 1, errors)
    else:
        test.assertEqual(errors, message)


def shell(redirections):
    """The program started by a shell with `redirections`, such as '<&-'."""
    return ["/bin/sh", "-c", 'exec "$@" ' + redirections, "sh"] + command()


def finish(process, timeout=RUN_TIMEOUT):
    """Waits for `process` to end; kills it and fails if it does not."""
    try:
        return process.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
        raise AssertionError("the program did not end") from None


class OutputGoesAway(unittest.TestCase):
    @unittest.skipIf(WINDOWS, "Windows has no SIGPIPE: there a write to a pipe with no reader "
                     "fails, and the program goes on to the end of its input")
    def test_reader_that_stops_early_ends_the_program_at_once(self):
        # ./disequazione < input | head -c 100: the output is far larger than
        # the pipe holds, so the program is still writing when the reader
        # goes, and SIGPIPE ends it there.
        with tempfile.TemporaryFile() as stdin:
            stdin.write(MANY_REFUSALS)
            stdin.seek(0)
            with subprocess.Popen(command(), stdin=stdin, stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE) as process:
                first = process.stdout.read(100)
                process.stdout.close()
                status = finish(process)
                self.assertEqual(first, on_screen(T.header())[:100])
                self.assertEqual(status, -signal.SIGPIPE)
                self.assertEqual(process.stderr.read(), b"")

    def test_output_that_cannot_be_written_gives_status_1(self):
        # A full disk, a closed standard output, and a pipe with no reader
        # when SIGPIPE is ignored (as a parent may leave it): the program
        # ends, and its status does not claim a success.
        with open("/dev/full", "wb") as full:
            cases = (
                ("/dev/full", NO_SPACE, {"args": command(), "stdout": full}),
                ("closed", OUTPUT_CLOSED, {"args": shell(">&-")}),
                ("no reader, SIGPIPE ignored", NO_READER,
                 {"args": command(), "stdout": subprocess.PIPE, "restore_signals": False}),
            )
            for name, message, options in cases:
                with self.subTest(stdout=name), error_file() as errors, subprocess.Popen(
                        stdin=subprocess.PIPE, stderr=errors, **options) as process:
                    if process.stdout:
                        process.stdout.close()  # before the program writes its answer
                    try:
                        process.stdin.write(ONE_CALCULATION)
                        process.stdin.close()
                    except BrokenPipeError:
                        pass  # it may end at its first write, before reading a byte
                    self.assertEqual(finish(process), 1)
                    assert_write_failure(self, read_back(errors), message)

    def test_endless_input_stops_at_the_first_failed_write(self):
        # trap '' PIPE; yes x | disequazione | head -c 100: every line is
        # refused and asked again, for ever, unless the program stops when
        # its reader has gone. Where strace can see it, nothing is read or
        # written after the first write that fails; elsewhere the program
        # must at least end well within the time a run is allowed.
        with tempfile.TemporaryDirectory() as folder:
            log = os.path.join(folder, "trace")
            program = traced(log, "read,write") if can_trace() else command()
            with subprocess.Popen(["yes", "x"], stdout=subprocess.PIPE) as endless, \
                    error_file() as errors, \
                    subprocess.Popen(program, stdin=endless.stdout, stdout=subprocess.PIPE,
                                     stderr=errors, restore_signals=False) as process:
                endless.stdout.close()
                first = process.stdout.read(100)
                process.stdout.close()
                gone = time.monotonic()
                status = finish(process)
                took = time.monotonic() - gone
                endless.kill()
                self.assertEqual(first, on_screen(T.header())[:100])
                self.assertEqual(status, 1)
                assert_write_failure(self, read_back(errors), NO_READER)
            if not can_trace():
                self.assertLess(took, RUN_TIMEOUT / 2)
                return
            seen = [call for call in calls(log) if call[:2] in (("read", 0), ("write", 1))]
            failed = [at for at, call in enumerate(seen) if call[0] == "write" and call[2] < 0]
            self.assertTrue(failed, "no write failed")
            self.assertEqual(seen[failed[0] + 1:], [])


class InputThatWaits(unittest.TestCase):
    @unittest.skipIf(WINDOWS, "Windows pipes have no non-blocking mode to inherit")
    def test_non_blocking_input_waits_for_what_comes_later(self):
        # A pipe left non-blocking by an earlier program: a read that finds
        # it empty is not the end of the input.
        read_end, write_end = os.pipe()
        os.set_blocking(read_end, False)
        with error_file() as errors, subprocess.Popen(
                command(), stdin=read_end, stdout=subprocess.PIPE, stderr=errors) as process:
            os.close(read_end)

            def feed():
                os.write(write_end, b"2\n3\n-5\n1s")
                time.sleep(0.5)
                os.write(write_end, b"1\n-3\n2\n2n")
                os.close(write_end)

            feeder = threading.Thread(target=feed)
            feeder.start()
            output = process.stdout.read()
            feeder.join()
            self.assertEqual(finish(process), 0)
            self.assertEqual(output, on_screen(
                T.calculation("2x^2 +3x -5 > 0", b"\n\n\t x < -2.5 V x > 1"
                              b"\n\n\tS = (-oo ; -2.5) U (1 ; +oo)\n")
                + T.calculation("1x^2 -3x +2 < 0", b"\n\n\t1 < x < 2\n\n\tS = (1 ; 2)\n")
                + T.end()))
            self.assertEqual(read_back(errors), b"")


class InputThatIsNoStream(unittest.TestCase):
    def test_directory_or_closed_input_counts_as_end_of_input(self):
        for name, redirections in (("directory", "< /"), ("closed", "<&-")):
            with self.subTest(stdin=name), error_file() as errors:
                done = subprocess.run(shell(redirections), stdout=subprocess.PIPE, stderr=errors,
                                      timeout=RUN_TIMEOUT, check=False)
                self.assertEqual(done.stdout, on_screen(ENDED_BEFORE_THE_RELATION))
                self.assertEqual(done.returncode, 1)
                self.assertEqual(read_back(errors), b"")

    @unittest.skipIf(WINDOWS, "Wine, started with standard input and output both closed, may "
                     "hand the program descriptors of its own in their place")
    def test_closed_input_and_output(self):
        with error_file() as errors:
            done = subprocess.run(shell("<&- >&-"), stderr=errors, timeout=RUN_TIMEOUT,
                                  check=False)
            self.assertEqual(done.returncode, 1)
            self.assertEqual(read_back(errors), OUTPUT_CLOSED)


if __name__ == "__main__":
    unittest.main()
