"""What the S3 peer's gate lets through to s3rver: signed uploads of a
share's own objects, with its session token, before its credentials end."""

import datetime
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import s3_gate  # noqa: E402
import shares  # noqa: E402
import sigv4  # noqa: E402

NOW = 1_700_000_000.0
BUCKET = "quarn-local"
OWN = "a1/c1/ortho.tif"
OTHERS = "b2/c2/ortho.tif"
GRANTS = {
    "LQOWN": shares.S3Grant("own-secret", "own-token", BUCKET, frozenset({OWN}), NOW + 3600),
    "LQOTHER": shares.S3Grant("other-secret", "other-token", BUCKET, frozenset({OTHERS}),
                              NOW + 3600),
    "LQENDED": shares.S3Grant("ended-secret", "ended-token", BUCKET, frozenset({OWN}), NOW - 1),
}
GATE = s3_gate.Gate(GRANTS.get, "us-east-1", "/nonexistent")


def signed(method, path, query="", key_id="LQOWN", token=None, extra=None):
    """(method, path, query, headers) signed as a client with these
    credentials signs them."""
    grant = GRANTS[key_id]
    amz_date = datetime.datetime.fromtimestamp(NOW, datetime.timezone.utc).strftime(
        "%Y%m%dT%H%M%SZ")
    headers = {"host": ["127.0.0.1:4570"], "x-amz-date": [amz_date],
               "x-amz-content-sha256": [sigv4.UNSIGNED_PAYLOAD],
               "x-amz-security-token": [grant.token if token is None else token], **(extra or {})}
    names = sorted(headers)
    scope = "%s/us-east-1/s3/aws4_request" % amz_date[:8]
    authorization = sigv4.parse_authorization(
        "AWS4-HMAC-SHA256 Credential=%s/%s, SignedHeaders=%s, Signature=%s"
        % (key_id, scope, ";".join(names), "0" * 64))
    canonical = sigv4.canonical_request(method, path, query, headers, names,
                                        sigv4.UNSIGNED_PAYLOAD)
    headers["authorization"] = ["AWS4-HMAC-SHA256 Credential=%s/%s, SignedHeaders=%s, "
                                "Signature=%s" % (key_id, scope, ";".join(names),
                                                  sigv4.signature(grant.secret, authorization,
                                                                  amz_date, canonical))]
    return method, path, query, headers


class Gate(unittest.TestCase):
    def test_a_share_uploads_and_removes_its_own_objects(self):
        own = "/%s/%s" % (BUCKET, OWN)
        for request in (signed("PUT", own), signed("POST", own, "uploads="),
                        signed("PUT", own, "partNumber=1&uploadId=u1"),
                        signed("POST", own, "uploadId=u1"), signed("DELETE", own, "uploadId=u1"),
                        signed("DELETE", own)):
            with self.subTest(request[:3]):
                self.assertEqual(s3_gate.check(GATE, *request, NOW), GRANTS["LQOWN"])

    def test_anything_else_is_refused(self):
        own = "/%s/%s" % (BUCKET, OWN)
        others = "/%s/%s" % (BUCKET, OTHERS)
        unsigned = ("GET", others, "", {"host": ["127.0.0.1:4570"]})
        cases = [
            ("unsigned read", unsigned, "AccessDenied"),
            ("unsigned list", ("GET", "/" + BUCKET, "", {"host": ["127.0.0.1:4570"]}),
             "AccessDenied"),
            ("a signed address", ("GET", others, "X-Amz-Signature=00&X-Amz-Credential=LQOWN",
                                  {"authorization": ["x"]}), "AccessDenied"),
            ("overwriting another share's object", signed("PUT", others), "AccessDenied"),
            ("reading another share's object", signed("GET", others), "AccessDenied"),
            ("reading its own object", signed("GET", own), "AccessDenied"),
            ("listing the bucket", signed("GET", "/" + BUCKET), "AccessDenied"),
            ("listing with a prefix", signed("GET", "/" + BUCKET, "list-type=2&prefix=b2"),
             "AccessDenied"),
            ("deleting another share's object", signed("DELETE", others), "AccessDenied"),
            ("another bucket", signed("PUT", "/other-bucket/" + OWN), "AccessDenied"),
            ("a copy of another share's object",
             signed("PUT", own, extra={"x-amz-copy-source": ["%s/%s" % (BUCKET, OTHERS)]}),
             "AccessDenied"),
            ("another share's token", signed("PUT", own, token="other-token"), "InvalidToken"),
            ("no token", signed("PUT", own, token=""), "InvalidToken"),
            ("ended credentials", signed("PUT", own, key_id="LQENDED"), "ExpiredToken"),
        ]
        for what, request, code in cases:
            with self.subTest(what):
                with self.assertRaises(sigv4.Refused) as refused:
                    s3_gate.check(GATE, *request, NOW)
                self.assertEqual(refused.exception.code, code)

    def test_another_shares_key_id_with_its_own_secret_is_refused(self):
        method, path, query, headers = signed("PUT", "/%s/%s" % (BUCKET, OWN))
        headers["authorization"] = [headers["authorization"][0].replace("LQOWN", "LQOTHER")]
        with self.assertRaises(sigv4.Refused) as refused:
            s3_gate.check(GATE, method, path, query, headers, NOW)
        self.assertEqual(refused.exception.code, "SignatureDoesNotMatch")


if __name__ == "__main__":
    unittest.main()
