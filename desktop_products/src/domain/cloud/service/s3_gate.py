"""The local cloud service's S3 peer as other programs reach it: a gate over
TLS on 127.0.0.1 in front of s3rver, which listens on a Unix socket in the
service's owner-only folder and so takes requests from the gate alone.

The gate passes on only requests signed with AWS Signature V4 in their
Authorization header by a share's own credentials (shares.py) with their
session token, before those end, and only the uploads of that share's own
objects: a whole PUT, a multipart upload's initiate, parts, complete and
abort, and the DELETE with which a share that fails takes its objects back.
Everything else, unsigned requests, listing and reading included, is
refused as S3 refuses, with an XML error and 400 or 403, the body unread.
"""

import hashlib
import hmac
import http.client
import http.server
import socket
import time
import urllib.parse
from xml.sax.saxutils import escape

import cloud_endpoints
import sigv4
import tls_server

# Bytes of a body whose SHA-256 was signed, read before it is passed on; an
# unsigned payload streams through.
SIGNED_BODY_LIMIT = 64 * 1024 * 1024
CHUNK_BYTES = 1024 * 1024
# Bytes of s3rver's answer to an upload request passed back.
ANSWER_LIMIT = 1024 * 1024
# (method, the query's parameter names) of the requests an upload makes, and
# of the removal of an object it stored.
UPLOAD_REQUESTS = {("PUT", frozenset()), ("PUT", frozenset({"partNumber", "uploadId"})),
                   ("POST", frozenset({"uploads"})), ("POST", frozenset({"uploadId"})),
                   ("DELETE", frozenset({"uploadId"})), ("DELETE", frozenset())}
HOP_BY_HOP = {"connection", "keep-alive", "proxy-connection", "te", "trailer",
              "transfer-encoding", "upgrade", "expect"}


class Gate:
    """What the gate checks against and where it passes requests on.
    `grant(key id)`: a shares.S3Grant or None; `log(method, path, status)`:
    one line per answered request."""

    def __init__(self, grant, region, upstream_socket, log=None):
        self.grant = grant
        self.region = region
        self.upstream_socket = upstream_socket
        self.log = log or (lambda *_: None)


class UnixConnection(http.client.HTTPConnection):
    def __init__(self, path, timeout):
        super().__init__("localhost", timeout=timeout)
        self._socket_path = path

    def connect(self):
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.settimeout(self.timeout)
        self.sock.connect(self._socket_path)


def object_of(raw_path):
    """(bucket, key) of a path-style address."""
    _, bucket, key = (urllib.parse.unquote(raw_path).split("/", 2) + ["", ""])[:3]
    return bucket, key


def check_scope(grant, method, raw_path, raw_query, headers):
    bucket, key = object_of(raw_path)
    names = frozenset(name for name, _ in urllib.parse.parse_qsl(raw_query,
                                                                 keep_blank_values=True))
    if bucket != grant.bucket or key not in grant.keys or \
            (method, names) not in UPLOAD_REQUESTS or "x-amz-copy-source" in headers:
        raise sigv4.Refused("AccessDenied", "these credentials allow uploads of their own "
                            "share's objects only")


def check(gate, method, raw_path, raw_query, headers, now):
    """The grant of a request the gate may pass on; raises sigv4.Refused."""
    if "authorization" not in headers:
        raise sigv4.Refused("AccessDenied", "anonymous requests are refused: sign them")
    query_names = {name.lower() for name, _ in urllib.parse.parse_qsl(raw_query)}
    if query_names & {"x-amz-signature", "x-amz-credential", "signature", "awsaccesskeyid"}:
        raise sigv4.Refused("AccessDenied", "signed addresses are not accepted")
    key_id = sigv4.parse_authorization(sigv4.first(headers, "authorization")).access_key_id
    grant = gate.grant(key_id)
    sigv4.verify(method, raw_path, raw_query, headers,
                 lambda _: grant.secret if grant else None, gate.region, now)
    if not hmac.compare_digest(sigv4.first(headers, "x-amz-security-token").encode(),
                               grant.token.encode()):
        raise sigv4.Refused("InvalidToken", "the session token is not these credentials'")
    if now >= grant.expires:
        raise sigv4.Refused("ExpiredToken", "these credentials have ended")
    check_scope(grant, method, raw_path, raw_query, headers)
    return grant


class GateHandler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    # Seconds a request may stall (the uploader gives up after 60 s).
    timeout = 120

    def log_message(self, *args):
        pass

    def log_request(self, code="-", size="-"):
        self.server.gate.log(self.command or "-", getattr(self, "path", None), int(code))

    def handle_expect_100(self):
        # Sent once the request is found allowed, so that a refused body stays unsent.
        return True

    def refuse(self, refusal):
        payload = ('<?xml version="1.0" encoding="UTF-8"?>\n<Error><Code>%s</Code>'
                   "<Message>%s</Message></Error>" % (refusal.code, escape(str(refusal)))).encode()
        self.close_connection = True
        self.send_response(refusal.status)
        self.send_header("Content-Type", "application/xml")
        self.send_header("Content-Length", str(len(payload)))
        self.send_header("Connection", "close")
        self.end_headers()
        self.wfile.write(payload)

    def headers_by_name(self):
        found = {}
        for name, value in self.headers.items():
            found.setdefault(name.lower(), []).append(value)
        return found

    def body_length(self):
        try:
            return cloud_endpoints.content_length(self.headers)
        except cloud_endpoints.BadRequest as error:
            raise sigv4.Refused("InvalidArgument", str(error), 400) from None

    def continue_if_asked(self):
        if self.request_version == "HTTP/1.1" and \
                (self.headers.get("Expect") or "").lower() == "100-continue":
            self.send_response_only(100)
            self.end_headers()

    def signed_body(self, payload_hash, length):
        """The whole body, when its hash was signed (it is checked); None
        when it streams through."""
        if payload_hash == sigv4.UNSIGNED_PAYLOAD:
            return None
        if length > SIGNED_BODY_LIMIT:
            raise sigv4.Refused("EntityTooLarge", "a body with a signed hash is too large", 400)
        self.continue_if_asked()
        body = self.rfile.read(length)
        if len(body) < length or not hmac.compare_digest(hashlib.sha256(body).hexdigest(),
                                                         payload_hash):
            raise sigv4.Refused("XAmzContentSHA256Mismatch", "the body is not the signed one",
                                400)
        return body

    def gate_request(self):
        raw_path, _, raw_query = self.path.partition("?")
        headers = self.headers_by_name()
        try:
            check(self.server.gate, self.command, raw_path, raw_query, headers, time.time())
            length = self.body_length()
            body = self.signed_body(sigv4.first(headers, "x-amz-content-sha256"), length)
        except sigv4.Refused as refusal:
            self.refuse(refusal)
            return
        self.pass_on(length, body)

    def pass_on(self, length, body):
        upstream = UnixConnection(self.server.gate.upstream_socket, self.timeout)
        try:
            upstream.putrequest(self.command, self.path, skip_host=True,
                                skip_accept_encoding=True)
            for name, value in self.headers.items():
                if name.lower() not in HOP_BY_HOP | {"authorization"}:
                    upstream.putheader(name, value)
            upstream.endheaders()
            if body is not None:
                upstream.send(body)
            else:
                self.continue_if_asked()
                self.stream_body(upstream, length)
            answer = upstream.getresponse()
            payload = answer.read(ANSWER_LIMIT)
            self.send_response(answer.status, answer.reason)
            for name, value in answer.getheaders():
                if name.lower() not in HOP_BY_HOP | {"content-length"}:
                    self.send_header(name, value)
            self.send_header("Content-Length", str(len(payload)))
            self.end_headers()
            self.wfile.write(payload)
        except OSError:
            # The client or s3rver went away mid-request: nothing more can be said.
            self.close_connection = True
        finally:
            upstream.close()

    def stream_body(self, upstream, length):
        left = length
        while left > 0:
            chunk = self.rfile.read(min(CHUNK_BYTES, left))
            if not chunk:
                raise ConnectionError("the body ended before its Content-Length")
            upstream.send(chunk)
            left -= len(chunk)

    do_GET = do_HEAD = do_PUT = do_POST = do_DELETE = lambda self: self.gate_request()


def make_gate(gate, certificate, key, port):
    """The gate's server on 127.0.0.1:port; raises OSError when the port is
    taken."""
    server = tls_server.TlsServer(("127.0.0.1", port), GateHandler, certificate, key)
    server.gate = gate
    return server
