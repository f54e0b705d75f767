"""Signature V4 of S3 requests as the S3 peer's gate verifies them, against
two of the signed examples AWS publishes for S3."""

import datetime
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import sigv4  # noqa: E402

KEY_ID = "AKIAIOSFODNN7EXAMPLE"
SECRET = "wJalrXUtnFEMI/K7MDENG/bPxRfiCYEXAMPLEKEY"
EMPTY_SHA256 = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"
SIGNED_AT = datetime.datetime(2013, 5, 24, tzinfo=datetime.timezone.utc).timestamp()


def example(path, query, extra, signed, signature):
    headers = {"host": ["examplebucket.s3.amazonaws.com"],
               "x-amz-content-sha256": [EMPTY_SHA256], "x-amz-date": ["20130524T000000Z"],
               **extra}
    headers["authorization"] = [
        "AWS4-HMAC-SHA256 Credential=%s/20130524/us-east-1/s3/aws4_request,SignedHeaders=%s,"
        "Signature=%s" % (KEY_ID, signed, signature)]
    return {"method": "GET", "path": path, "query": query, "headers": headers}


# AWS's "GET Object" and "GET Bucket (List Objects)" examples of S3 signing.
GET_OBJECT = example("/test.txt", "", {"range": ["bytes=0-9"]},
                     "host;range;x-amz-content-sha256;x-amz-date",
                     "f0e8bdb87c964420e857bd35b5d6ed310bd44f0170aba48dd91039c6036bdb41")
LIST_OBJECTS = example("/", "max-keys=2&prefix=J", {}, "host;x-amz-content-sha256;x-amz-date",
                       "34b48302e7b5fa45bde8084f4b7868a86f0a534bc59db6670ed5711ef69dc6f7")


def verify(request, now=SIGNED_AT + 60, secrets=None, region="us-east-1"):
    secrets = {KEY_ID: SECRET} if secrets is None else secrets
    return sigv4.verify(request["method"], request["path"], request["query"],
                        request["headers"], secrets.get, region, now)


def changed(request, **fields):
    headers = dict(request["headers"])
    headers.update(fields.pop("headers", {}))
    return {**request, **fields, "headers": headers}


class Verification(unittest.TestCase):
    def test_the_published_examples_verify(self):
        for request in (GET_OBJECT, LIST_OBJECTS):
            self.assertEqual(verify(request).access_key_id, KEY_ID)

    def test_a_change_to_what_was_signed_or_to_the_key_is_refused(self):
        header = GET_OBJECT["headers"]["authorization"][0]
        cases = [
            ("another method", changed(GET_OBJECT, method="PUT"), {}, "SignatureDoesNotMatch"),
            ("another object", changed(GET_OBJECT, path="/other.txt"), {},
             "SignatureDoesNotMatch"),
            ("another query", changed(LIST_OBJECTS, query="max-keys=3&prefix=J"), {},
             "SignatureDoesNotMatch"),
            ("a signed header changed", changed(GET_OBJECT, headers={"range": ["bytes=0-99"]}),
             {}, "SignatureDoesNotMatch"),
            ("a signed header missing",
             {**GET_OBJECT, "headers": {k: v for k, v in GET_OBJECT["headers"].items()
                                        if k != "range"}}, {}, "SignatureDoesNotMatch"),
            ("an unsigned x-amz header added",
             changed(GET_OBJECT, headers={"x-amz-copy-source": ["bucket/secret"]}), {},
             "AccessDenied"),
            ("another secret", GET_OBJECT, {"secrets": {KEY_ID: SECRET + "x"}},
             "SignatureDoesNotMatch"),
            ("a key id nobody was given", GET_OBJECT, {"secrets": {}}, "InvalidAccessKeyId"),
            ("another region", GET_OBJECT, {"region": "eu-west-1"},
             "AuthorizationHeaderMalformed"),
            ("signed 16 minutes before", GET_OBJECT, {"now": SIGNED_AT + 16 * 60},
             "RequestTimeTooSkewed"),
            ("signed 16 minutes after", GET_OBJECT, {"now": SIGNED_AT - 16 * 60},
             "RequestTimeTooSkewed"),
            ("no signature", changed(GET_OBJECT, headers={"authorization": [""]}), {},
             "AuthorizationHeaderMalformed"),
            ("a version 2 signature",
             changed(GET_OBJECT, headers={"authorization": ["AWS %s:c2lnbmF0dXJl" % KEY_ID]}),
             {}, "AuthorizationHeaderMalformed"),
            ("the host not signed", changed(GET_OBJECT, headers={"authorization": [
                header.replace("host;range;", "range;")]}), {}, "AccessDenied"),
            ("a payload hash that is none",
             changed(GET_OBJECT, headers={"x-amz-content-sha256": ["STREAMING-PAYLOAD"]}), {},
             "InvalidArgument"),
        ]
        for what, request, options, code in cases:
            with self.subTest(what):
                with self.assertRaises(sigv4.Refused) as refused:
                    verify(request, **options)
                self.assertEqual(refused.exception.code, code)

    def test_paths_and_queries_take_their_canonical_form(self):
        cases = [("/bucket/a b", "/bucket/a%20b"), ("/bucket/a%20b", "/bucket/a%20b"),
                 ("/bucket/%7Ekey", "/bucket/~key"), ("/bucket/a+b", "/bucket/a%2Bb")]
        for raw, canonical in cases:
            self.assertEqual(sigv4.canonical_path(raw), canonical, raw)
        self.assertEqual(sigv4.canonical_query("uploads"), "uploads=")
        self.assertEqual(sigv4.canonical_query("uploadId=a%2Fb&partNumber=2"),
                         "partNumber=2&uploadId=a%2Fb")


if __name__ == "__main__":
    unittest.main()
