#!/usr/bin/python3
"""The cloud service as the tests see it: an HTTPS server on 127.0.0.1.

Started with a folder, it makes a test authority there (cert.pem, key.pem,
by `openssl req -x509`), listens on a free port and prints "PORT <n>".
Every request is recorded as one JSON line in <folder>/requests.jsonl:
path, headers, body and the answer given.

Commands on standard input, each acknowledged with "OK":
  plan <path> <answer> [<answer> ...]   answers for the next requests to path
  default <path> <answer>               the answer once the plan is used up
                                        (200 unless set)
  quit
An answer is an HTTP status ("500"), "drop" (the body is read, the
connection closed in the middle of the answer) or "delay:<ms>:<status>".
"""

import http.server
import json
import os
import ssl
import subprocess
import sys
import threading
import time

lock = threading.Lock()
plans = {}
defaults = {}


def next_answer(path):
    with lock:
        plan = plans.get(path)
        if plan:
            return plan.pop(0)
        return defaults.get(path, "200")


class Handler(http.server.BaseHTTPRequestHandler):
    # One request per connection: Qt resends a request whose kept-alive
    # connection was closed, which would hide a dropped connection.
    protocol_version = "HTTP/1.0"
    records = None

    def log_message(self, *args):
        pass

    def answer(self):
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length) if length > 0 else b""
        answer = next_answer(self.path)
        record = {
            "method": self.command,
            "path": self.path,
            "headers": {key: value for key, value in self.headers.items()},
            "body": body.decode("utf-8", "replace"),
            "answer": answer,
        }
        with lock:
            Handler.records.write(json.dumps(record) + "\n")
            Handler.records.flush()
        if answer == "drop":
            # Cut in the middle of the answer: a connection closed before any
            # answer at all makes Qt send the request again.
            self.wfile.write(b"HTTP/1.0 200 OK\r\nContent-Length: 100\r\n\r\n{")
            self.wfile.flush()
            self.close_connection = True
            self.connection.shutdown(2)
            return
        status = answer
        if answer.startswith("delay:"):
            _, ms, status = answer.split(":")
            time.sleep(int(ms) / 1000.0)
        # A 204 has no body.
        payload = b"" if status in ("204", "304") else b"{}"
        self.send_response(int(status))
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(payload)))
        self.end_headers()
        self.wfile.write(payload)

    do_POST = answer
    do_GET = answer


def make_authority(folder):
    cert = os.path.join(folder, "cert.pem")
    key = os.path.join(folder, "key.pem")
    subprocess.run(
        ["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
         "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
         "-keyout", key, "-out", cert],
        check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return cert, key


def main():
    folder = sys.argv[1]
    cert, key = make_authority(folder)
    Handler.records = open(os.path.join(folder, "requests.jsonl"), "a", encoding="utf-8")
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print("PORT %d" % server.server_address[1], flush=True)
    for line in sys.stdin:
        words = line.split()
        if not words:
            continue
        if words[0] == "quit":
            break
        with lock:
            if words[0] == "plan":
                plans.setdefault(words[1], []).extend(words[2:])
            elif words[0] == "default":
                defaults[words[1]] = words[2]
        print("OK", flush=True)
    server.shutdown()


if __name__ == "__main__":
    main()
