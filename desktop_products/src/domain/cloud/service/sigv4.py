"""AWS Signature Version 4 of S3 requests signed in their Authorization
header, as the S3 peer's gate (s3_gate.py) checks them.

The canonical request follows S3's rules: the path URI-encoded once, the
query's names and values encoded and sorted, the signed headers' values
trimmed with their runs of blanks collapsed, and the payload's hash as the
client's x-amz-content-sha256 header gives it ("UNSIGNED-PAYLOAD" or the
hex SHA-256 of the body, which the gate then checks).
"""

import datetime
import hashlib
import hmac
import re
import urllib.parse

ALGORITHM = "AWS4-HMAC-SHA256"
UNSIGNED_PAYLOAD = "UNSIGNED-PAYLOAD"
SERVICE = "s3"
TERMINATOR = "aws4_request"
# How far the signing time may be from the gate's clock.
MAX_CLOCK_SKEW_SECONDS = 15 * 60

_AUTHORIZATION = re.compile(
    r"^AWS4-HMAC-SHA256 +Credential=([^/,\s]+)/([0-9]{8})/([a-z0-9-]+)/([a-z0-9]+)/([a-z0-9_]+)"
    r" *, *SignedHeaders=([a-z0-9;-]+) *, *Signature=([0-9a-f]{64})$")
_AMZ_DATE = re.compile(r"^[0-9]{8}T[0-9]{6}Z$")
_HEX_SHA256 = re.compile(r"^[0-9a-f]{64}$")
_UNRESERVED = "-_.~"


class Refused(Exception):
    """A request the gate does not pass on: S3's error code, a message
    naming no secret, and the HTTP status."""

    def __init__(self, code, message, status=403):
        super().__init__(message)
        self.code = code
        self.status = status


class Authorization:
    """What the Authorization header says."""

    def __init__(self, match):
        (self.access_key_id, self.date, self.region, self.service, self.terminator,
         signed, self.signature) = match.groups()
        self.signed_headers = signed.split(";")

    @property
    def scope(self):
        return "/".join((self.date, self.region, self.service, self.terminator))


def parse_authorization(text):
    match = _AUTHORIZATION.match(text or "")
    if match is None:
        raise Refused("AuthorizationHeaderMalformed", "the Authorization header is not SigV4",
                      400)
    return Authorization(match)


def canonical_path(raw_path):
    return urllib.parse.quote(urllib.parse.unquote(raw_path), safe="/" + _UNRESERVED)


def canonical_query(raw_query):
    pairs = []
    for field in raw_query.split("&") if raw_query else []:
        name, _, value = field.partition("=")
        pairs.append(tuple(urllib.parse.quote(urllib.parse.unquote(part), safe=_UNRESERVED)
                           for part in (name, value)))
    return "&".join("%s=%s" % pair for pair in sorted(pairs))


def canonical_request(method, raw_path, raw_query, headers, signed_headers, payload_hash):
    """`headers`: the request's values by lower-case header name, in order."""
    lines = [method, canonical_path(raw_path), canonical_query(raw_query)]
    for name in signed_headers:
        values = headers.get(name)
        if not values:
            raise Refused("SignatureDoesNotMatch", "the signed header %s is missing" % name)
        lines.append("%s:%s" % (name, ",".join(re.sub(" +", " ", value.strip())
                                               for value in values)))
    return "\n".join(lines + ["", ";".join(signed_headers), payload_hash])


def signature(secret, authorization, amz_date, canonical):
    key = ("AWS4" + secret).encode()
    for part in (authorization.date, authorization.region, authorization.service,
                 authorization.terminator):
        key = hmac.new(key, part.encode(), hashlib.sha256).digest()
    text = "\n".join((ALGORITHM, amz_date, authorization.scope,
                      hashlib.sha256(canonical.encode()).hexdigest()))
    return hmac.new(key, text.encode(), hashlib.sha256).hexdigest()


def signing_time(amz_date, now):
    if not _AMZ_DATE.match(amz_date or ""):
        raise Refused("AccessDenied", "x-amz-date is missing or malformed")
    moment = datetime.datetime.strptime(amz_date, "%Y%m%dT%H%M%SZ").replace(
        tzinfo=datetime.timezone.utc).timestamp()
    if abs(moment - now) > MAX_CLOCK_SKEW_SECONDS:
        raise Refused("RequestTimeTooSkewed", "the request was signed too far from now")
    return moment


def first(headers, name):
    return headers.get(name, [""])[0]


def verify(method, raw_path, raw_query, headers, secret_of, region, now):
    """The checked Authorization of a request signed in its header; raises
    Refused. `headers`: the request's values by lower-case header name.
    `secret_of(access key id)`: its secret, or None for a key id nobody was
    given. Every x-amz-* header the request holds must be signed."""
    authorization = parse_authorization(first(headers, "authorization"))
    secret = secret_of(authorization.access_key_id)
    if secret is None:
        raise Refused("InvalidAccessKeyId", "no such access key id")
    if (authorization.region, authorization.service, authorization.terminator) != \
            (region, SERVICE, TERMINATOR):
        raise Refused("AuthorizationHeaderMalformed", "the credential scope is not this peer's",
                      400)
    amz_date = first(headers, "x-amz-date")
    signing_time(amz_date, now)
    if amz_date[:8] != authorization.date:
        raise Refused("SignatureDoesNotMatch", "the credential's date is not the signing date")
    signed = set(authorization.signed_headers)
    if not {"host", "x-amz-date", "x-amz-content-sha256"} <= signed:
        raise Refused("AccessDenied", "host, x-amz-date and x-amz-content-sha256 must be signed")
    unsigned = [name for name in headers if name.startswith("x-amz-") and name not in signed]
    if unsigned:
        raise Refused("AccessDenied", "x-amz-* headers must be signed")
    payload_hash = first(headers, "x-amz-content-sha256")
    if payload_hash != UNSIGNED_PAYLOAD and not _HEX_SHA256.match(payload_hash):
        raise Refused("InvalidArgument", "x-amz-content-sha256 must be UNSIGNED-PAYLOAD or a "
                      "SHA-256", 400)
    canonical = canonical_request(method, raw_path, raw_query, headers,
                                  authorization.signed_headers, payload_hash)
    if not hmac.compare_digest(signature(secret, authorization, amz_date, canonical),
                               authorization.signature):
        raise Refused("SignatureDoesNotMatch", "the signature does not match")
    return authorization
