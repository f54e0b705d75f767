#!/usr/bin/python3
"""The S3 peer of the uploader's tests: s3rver over TLS on 127.0.0.1.

    s3_test_peer.py start <folder> <node_modules folder>
    s3_test_peer.py stop <folder>

start makes a test authority in <folder> (cert.pem, key.pem, by
`openssl req -x509`, for 127.0.0.1), starts s3rver in the background with
its objects under <folder>/data, the bucket "quarn-test", the credentials
S3RVER / S3RVER and its log in <folder>/s3rver.log, and writes its port to
<folder>/port and its pid to <folder>/pid once it listens. stop ends it,
waits until the process is gone and removes the stored objects.
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import time

BUCKET = "quarn-test"


def start(folder, modules):
    cli = os.path.join(os.path.abspath(modules), "@20minutes", "s3rver", "lib", "cli")
    if not os.path.exists(cli + ".js"):
        sys.exit("s3rver is not installed in %s: run ./project.sh build" % modules)
    os.makedirs(folder, exist_ok=True)
    stop(folder)
    cert, key = os.path.join(folder, "cert.pem"), os.path.join(folder, "key.pem")
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
                    "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                    "-keyout", key, "-out", cert], check=True, capture_output=True)
    log_path = os.path.join(folder, "s3rver.log")
    script = 'require(process.argv[1]).parseAsync(process.argv.slice(2), {from: "user"})'
    with open(log_path, "wb") as log:
        process = subprocess.Popen(
            ["node", "-e", script, cli, "-d", os.path.join(folder, "data"), "-a", "127.0.0.1",
             "-p", "0", "--key", key, "--cert", cert, "--configure-bucket", BUCKET,
             "--no-vhost-buckets"],
            stdout=log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
            start_new_session=True)
    deadline = time.time() + 30
    while time.time() < deadline:
        with open(log_path, "rb") as log:
            found = re.search(rb"listening on 127\.0\.0\.1:(\d+)", log.read())
        if found:
            with open(os.path.join(folder, "port"), "w") as out:
                out.write(found.group(1).decode())
            with open(os.path.join(folder, "pid"), "w") as out:
                out.write(str(process.pid))
            return
        if process.poll() is not None:
            break
        time.sleep(0.1)
    process.kill()
    sys.exit("s3rver did not start; its log:\n" + open(log_path).read())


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
