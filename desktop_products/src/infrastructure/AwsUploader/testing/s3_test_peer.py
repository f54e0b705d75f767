#!/usr/bin/python3
"""The S3 peer of the uploader's tests: s3rver over TLS on 127.0.0.1.

    s3_test_peer.py start <folder> <node_modules folder>
    s3_test_peer.py stop <folder>

start makes a test authority in <folder> (cert.pem, key.pem, by
`openssl req -x509`, for 127.0.0.1), starts s3rver in the background with
its objects under <folder>/data, the bucket "quarn-test", the credentials
S3RVER / S3RVER and its log in <folder>/s3rver.log, and writes its port to
<folder>/port and its pid to <folder>/pid once it listens. stop ends it,
waits until the process is gone and removes the stored objects. The local
cloud service starts its own peer through launch_on_socket(), behind a gate
of its own.
"""

import ctypes
import os
import re
import shutil
import signal
import subprocess
import sys
import time

BUCKET = "quarn-test"
# Bytes of a Unix socket's path that the kernel takes, less a margin.
SOCKET_PATH_LIMIT = 100


def start(folder, modules):
    os.makedirs(folder, exist_ok=True)
    stop(folder)
    cert, key = os.path.join(folder, "cert.pem"), os.path.join(folder, "key.pem")
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
                    "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                    "-keyout", key, "-out", cert], check=True, capture_output=True)
    try:
        process, port = launch(folder, modules, cert, key)
    except RuntimeError as error:
        sys.exit(str(error))
    with open(os.path.join(folder, "port"), "w") as out:
        out.write(str(port))
    with open(os.path.join(folder, "pid"), "w") as out:
        out.write(str(process.pid))


def _end_with_parent():
    """Asks the kernel to end this (just forked) process when its parent dies."""
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def launch(folder, modules, cert, key, port=0, bucket=BUCKET, ends_with_caller=False):
    """Starts s3rver over TLS on 127.0.0.1:port (0: a free one) with its
    objects under <folder>/data and its log in <folder>/s3rver.log; (process,
    port) once it listens. Raises RuntimeError, saying why, when it does not
    start. ends_with_caller: the peer is ended when the calling process dies,
    also by SIGKILL, so that a caller that cannot clean up leaves no peer
    behind; only for a caller that launches it before starting threads."""
    process, found = _start(folder, modules, ["-a", "127.0.0.1", "-p", str(port), "--key", key,
                                              "--cert", cert], bucket, ends_with_caller,
                            rb"listening on 127\.0\.0\.1:(\d+)")
    return process, int(found.group(1))


def launch_on_socket(folder, modules, socket_path, bucket, ends_with_caller=False):
    """As launch(), but s3rver speaks plain HTTP on the Unix socket
    `socket_path`, which only those who may enter its folder reach, and takes
    unsigned requests; the process once it listens."""
    if len(os.fsencode(socket_path)) > SOCKET_PATH_LIMIT:
        raise RuntimeError("the path of the S3 peer's socket is too long for a Unix socket: %s"
                           % socket_path)
    if os.path.exists(socket_path):
        os.remove(socket_path)  # left by a peer that was killed
    # Given a path for its port, s3rver listens there.
    process, _ = _start(folder, modules, ["-p", socket_path], bucket, ends_with_caller,
                        rb"S3rver listening on ")
    return process


def _start(folder, modules, arguments, bucket, ends_with_caller, listening):
    cli = os.path.join(os.path.abspath(modules), "@20minutes", "s3rver", "lib", "cli")
    if not os.path.exists(cli + ".js"):
        raise RuntimeError("s3rver is not installed in %s: run ./project.sh build" % modules)
    log_path = os.path.join(folder, "s3rver.log")
    script = 'require(process.argv[1]).parseAsync(process.argv.slice(2), {from: "user"})'
    with open(log_path, "wb") as log:
        process = subprocess.Popen(
            ["node", "-e", script, cli, "-d", os.path.join(folder, "data"), *arguments,
             "--configure-bucket", bucket, "--no-vhost-buckets"],
            stdout=log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
            start_new_session=True, preexec_fn=_end_with_parent if ends_with_caller else None)
    deadline = time.time() + 30
    while time.time() < deadline:
        with open(log_path, "rb") as log:
            found = re.search(listening, log.read())
        if found:
            return process, found
        if process.poll() is not None:
            break
        time.sleep(0.1)
    process.kill()
    process.wait()
    raise RuntimeError("s3rver did not start; its log:\n" + open(log_path).read())


def stop(folder):
    end(os.path.join(folder, "pid"))
    shutil.rmtree(os.path.join(folder, "data"), ignore_errors=True)


def end(pid_path):
    if not os.path.exists(pid_path):
        return
    pid = int(open(pid_path).read())
    os.remove(pid_path)
    try:
        os.kill(pid, signal.SIGTERM)
    except ProcessLookupError:
        return
    deadline = time.time() + 10
    while time.time() < deadline:
        try:
            # reaps it when it is our child; otherwise only probes it
            if os.waitpid(pid, os.WNOHANG)[0] == pid:
                return
        except ChildProcessError:
            pass
        try:
            os.kill(pid, 0)
        except ProcessLookupError:
            return
        time.sleep(0.05)
    os.kill(pid, signal.SIGKILL)


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] == "start":
        start(sys.argv[2], sys.argv[3])
    elif len(sys.argv) == 3 and sys.argv[1] == "stop":
        stop(sys.argv[2])
    else:
        sys.exit(__doc__)
